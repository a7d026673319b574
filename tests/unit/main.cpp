// Every unit test runs on the headless host: a software surface, a virtual
// clock and a virtual mixer, no window and no sound device.
#include <gtest/gtest.h>

#include "platform/headless.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    selectHeadlessHost([] { return 0; });
    if (initPlatform() != 0) return 1;
    int result = RUN_ALL_TESTS();
    shutdownPlatform();
    return result;
}
