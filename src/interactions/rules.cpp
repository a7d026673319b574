// Running a view's rules, and the remarks they make.
#include "interactions/rules.h"

#include "presentation/speech.h"

void runRules(RuleSet rules) {
    for (const Rule& rule : rules) {
        if (rule.when != nullptr && !rule.when()) continue;
        if (!pointerIn(rule.area) && !pointerIn(rule.orArea)) continue;
        if (rule.effect != nullptr) {
            rule.effect();
            return;
        }
        if (rule.cases() == Outcome::Done) return;
    }
}

void say(RemarkNumber number) {
    const RemarkLine& line = remarkLines[number.index];
    remark(line.number, line.text);
}
