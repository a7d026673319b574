// Running a view's rules, and the remarks they make.
#include "interactions/rules.h"

#include "interactions/remarks_english.h"
#include "presentation/speech.h"

Outcome runRules(RuleSet rules) {
    for (const Rule& rule : rules) {
        if (rule.when != nullptr && !rule.when()) continue;
        if (!pointerIn(rule.area) && !pointerIn(rule.orArea)) continue;
        if (rule.effect != nullptr) {
            rule.effect();
            return Outcome::Done;
        }
        const Outcome outcome = rule.cases();
        if (outcome != Outcome::PassOn) return outcome;
    }
    return Outcome::Done;
}

void say(RemarkNumber number) {
    // The voice is Japanese in both languages; the text is the shown one.
    remark(remarkLines[number.index].number, remarkText(number.index));
}
