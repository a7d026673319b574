// Shows the window host's pointer shapes one by one, for the check that
// reads them back from the X server (tests/checks/pointer_shapes.sh): opens
// the game's window, then for each line on its input ("arrow", "hand",
// "left", "right", "up", "down") sets that shape and says "shown NAME" on
// its output. Ends at "quit" or at the end of its input.
#include <iostream>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "shell/main_loop.h"

namespace {

struct Named {
    std::string_view name;
    PointerShape shape;
};
constexpr Named Shapes[] = {
    {"arrow", PointerShape::Arrow},  {"hand", PointerShape::Hand},
    {"left", PointerShape::WayLeft}, {"right", PointerShape::WayRight},
    {"up", PointerShape::WayUp},     {"down", PointerShape::WayDown},
};

}  // namespace

int main() {
    setWindowClass("pomurin-escape");  // found by the checks as the game's window
    if (startGame() != 0) return 1;
    clearScreen();
    flipScreen();
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
        if (pumpMessages() == -1) break;
        bool known = false;
        for (const Named& named : Shapes) {
            if (named.name != line) continue;
            setPointerShape(named.shape);
            known = true;
        }
        std::cout << (known ? "shown " : "unknown ") << line << std::endl;
    }
    shutdownPlatform();
    return 0;
}
