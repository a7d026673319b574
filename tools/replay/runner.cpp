/*
 * Runs the parsed script's commands against the game, one call of replayBetweenPasses between each
 * two passes. That call first lets the command that was running count the pass that just ran
 * (afterPass), then starts the following commands in order (start) until one needs passes,
 * returning 0 to run a pass or -1 to close. The Replay record carries the state from call to call:
 * the command index, whether it is still running, its pass count and the mouse last sent.
 * Expectations, sets and shots need no passes, so any run of them completes within one call.
 */
#include "runner.h"

#include <system_error>

#include "interactions/targets.h"
#include "platform/headless.h"
#include "save_commands.h"
#include "shell/scenes.h"

namespace {

constexpr int LeftButton = 1;

// The position is kept in Replay so that Release and the second pass of a click can send it again
// with the button up.
void setMouse(Replay& r, int x, int y, int buttons) {
    r.mouseX = x;
    r.mouseY = y;
    r.buttons = buttons;
    setHeadlessMouse(x, y, buttons);
}

bool holds(const Command& c) {
    return valueMatches(c.field.row->format, c.value, c.field.row->read(c.field.args));
}

// The field is read again for the report, so it shows the value at the moment of failing; the note
// follows it, as in " after 30 passes".
void fail(Replay& r, const Command& c, std::string_view note = {}) {
    const FieldRow& row = *c.field.row;
    *r.out << c.line << ": " << c.field.spelling << " expected " << printValue(row.format, c.value)
           << ", got " << printValue(row.format, row.read(c.field.args)) << note << '\n';
    ++r.failed;
}

void shot(Replay& r, const Command& c) {
    std::error_code ec;
    // A folder that cannot be made is not reported here; only the failed save counts as a failure.
    std::filesystem::create_directories(r.shotsFolder, ec);
    std::filesystem::path file = r.shotsFolder / (c.name + ".png");
    if (!savePresentedFrame(file.string().c_str())) {
        *r.out << c.line << ": shot " << c.name << " could not be written to " << file.string()
               << '\n';
        ++r.failed;
    }
}

// What answers now, and what a click at (x, y) reaches: one line, the
// targets as KIND:INDEX (interactions/targets.h), after the script's line.
void listAnswers(Replay& r, const Command& c) {
    if (!r.answers) return;
    // Targets are listed only in the play scene's active phase; otherwise the line ends after the
    // view.
    const bool playing = scenes.scene == Scene::Play && scenes.playPhase == ScenePhase::Active;
    *r.answers << "answers " << c.line << ": scene " << static_cast<int>(scenes.scene)
               << (playing || endingWaitsForClick() ||
                           (scenes.scene == Scene::Title && scenes.titlePhase == ScenePhase::Active)
                       ? " active"
                       : " waiting")
               << " view " << static_cast<int>(game.currentView) << ':';
    if (!playing) {
        *r.answers << '\n';
        return;
    }
    for (const Answer& a : answersNow())
        *r.answers << ' ' << static_cast<int>(a.target.kind) << ':' << a.target.index << '@'
                   << a.aim.x << ',' << a.aim.y;
    const Target t = targetAt(static_cast<int>(c.x), static_cast<int>(c.y));
    *r.answers << " reaches " << static_cast<int>(t.kind) << ':' << t.index << '\n';
}

// Begins commands[next]; true when it needs passes to run.
bool start(Replay& r, const Command& c) {
    switch (c.kind) {
        case CommandKind::Wait:
            // A wait of zero or fewer passes ends at once without a pass.
            return c.x > 0;
        case CommandKind::Move:
            setMouse(r, static_cast<int>(c.x), static_cast<int>(c.y), r.buttons);
            return false;
        case CommandKind::Click:
        case CommandKind::Press:
            listAnswers(r, c);
            // A click takes no touch tolerance and a tap takes TapTolerance; otherwise the two are
            // sent the same way.
            setHeadlessTouch(0);
            setMouse(r, static_cast<int>(c.x), static_cast<int>(c.y), LeftButton);
            // A press differs from a click only after the pass: afterPass ends it after one pass
            // with the button still down, until a Release.
            return true;
        case CommandKind::Tap:
            setHeadlessTouch(TapTolerance);
            setMouse(r, static_cast<int>(c.x), static_cast<int>(c.y), LeftButton);
            return true;
        case CommandKind::Key:
            pressHeadlessKey(static_cast<PlayerKey>(c.x));
            return true;
        case CommandKind::Release:
            setMouse(r, r.mouseX, r.mouseY, 0);
            return true;
        case CommandKind::Until:
            // An until is checked once before any pass; with no passes allowed it fails at once
            // instead of waiting.
            if (holds(c)) {
                ++r.passed;
                return false;
            }
            if (c.x > 0) return true;
            fail(r, c, " (no passes allowed)");
            return false;
        case CommandKind::Expect:
            if (holds(c))
                ++r.passed;
            else
                fail(r, c);
            return false;
        case CommandKind::Set:
            c.field.row->write(c.field.args, c.value);
            return false;
        case CommandKind::Shot:
            shot(r, c);
            return false;
        case CommandKind::Close:
        case CommandKind::Restart:
        case CommandKind::Hold:  // held from the start of the run (main.cpp)
            return false;
        case CommandKind::Arrive:
            arriveHeadlessFile(c.name);
            return false;
        case CommandKind::Saving:
        case CommandKind::SaveFile:
            runSaveCommand(r, c);
            return false;
    }
    return false;
}

// Counts the pass that just ran for commands[next]; true when it is done.
bool afterPass(Replay& r, const Command& c) {
    // Counted before the checks, so wait 3 ends after the third pass (passesDone 1, 2, 3).
    ++r.passesDone;
    switch (c.kind) {
        case CommandKind::Wait:
            return r.passesDone >= c.x;
        case CommandKind::Key:
            // The key acts in the first pass (a press it makes, down), the
            // second lets go.
            return r.passesDone >= 2;
        case CommandKind::Click:
        case CommandKind::Tap:
            // The first pass saw the button down; the second sees it up.
            if (r.passesDone == 1) {
                setMouse(r, r.mouseX, r.mouseY, 0);
                return false;
            }
            return true;
        case CommandKind::Until:
            if (holds(c)) {
                ++r.passed;
                return true;
            }
            // With a limit of 5, a field that never holds fails after the fifth pass.
            if (r.passesDone < c.x) return false;
            fail(r, c, " after " + std::to_string(c.x) + " passes");
            return true;
        default:
            return true;
    }
}

}  // namespace

int replayBetweenPasses(Replay& r) {
    // Once finished, every later call closes the game.
    if (r.finished) return -1;
    if (r.running) {
        if (!afterPass(r, r.commands[r.next])) return 0;
        r.running = false;
        ++r.next;
    }
    for (; r.next < r.commands.size(); ++r.next) {
        const Command& c = r.commands[r.next];
        // The loop stops on the close or restart and leaves next there; main resumes past a
        // restart with a new run.
        if (c.kind == CommandKind::Close || c.kind == CommandKind::Restart) break;
        r.passesDone = 0;
        if (start(r, c)) {
            r.running = true;
            return 0;
        }
    }
    r.finished = true;
    return -1;
}
