// The query of what answers a click where (targets.h).
#include "interactions/targets.h"

#include <algorithm>

#include "interactions/hotspots.h"
#include "interactions/rule_tables.h"
#include "interactions/target_names.h"
#include "room/hint_state.h"
#include "room/navigation.h"

namespace {

using namespace layout;

// A close-up is open whenever closeUpItem holds an item; while it is, targetAt answers nothing for
// the view below it.
bool closeUpOpen() { return game.closeUpItem != ItemId::NoItem; }

// The first row of `rules` whose condition holds and whose rectangle holds
// (x, y): the row runRules would apply; -1 for none.
int firstRowAt(RuleSet rules, int x, int y) {
    // Rows are checked in the same order and with the same tests as runRules, but at a given point
    // instead of the mouse, so any point can be probed without moving the pointer.
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const Rule& rule = rules[i];
        if (rule.when != nullptr && !rule.when()) continue;
        if (rule.area.contains(x, y) || rule.orArea.contains(x, y)) return static_cast<int>(i);
    }
    return -1;
}

// Only x1 is compared with Anywhere's, INT_MIN, which a row built from Anywhere carries.
bool answersAnywhere(const Rule& rule) { return rule.area.x1 == Anywhere.x1; }

// The dials of a lock view, or none.
std::span<const Rect> dialsOf(View view) {
    // The digit lock shows its dials whenever it is the view; the kana lock only until solved,
    // after which its prize may show instead.
    if (view == View::DigitLock) return DigitDials;
    if (view == View::KanaLock && game.kanaLockSolved == 0) return KanaDials;
    return {};
}

// The prize shows from the kana lock's solution until the dye is taken.
bool prizeShows(View view) {
    return view == View::KanaLock && game.kanaLockSolved != 0 && !taken(ItemId::Dye);
}

// The view's own answer at (x, y): a lock's dial or prize, or a rule's row.
Target viewTargetAt(int x, int y) {
    const View view = game.currentView;
    // Dials and the prize are tested before the rule rows, so where they overlap a row the dial
    // wins.
    const std::span<const Rect> dials = dialsOf(view);
    for (std::size_t i = 0; i < dials.size(); ++i)
        if (dials[i].contains(x, y)) return {TargetKind::Dial, static_cast<int>(i), view};
    if (prizeShows(view) && hotspot::Dye.contains(x, y)) return {TargetKind::Dial, LockPrize, view};
    const int row = firstRowAt(viewRules[indexOf(view)], x, y);
    // No dial and no row: an empty Target, which targetAt may still trade for a strip within
    // tolerance.
    if (row < 0) return {};
    return {TargetKind::Thing, row, view};
}

Target stripAt(int x, int y, int tolerance) {
    const auto strips = stripsOf(neighboursOf(game.currentView));
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const Rect& a = strips[i].area;
        // The strip grown by tolerance on every side: with tolerance 8, a strip spanning x 0 to 40
        // reaches from -8 to 48.
        const Rect reach{a.x1 - tolerance, a.x2 + tolerance, a.y1 - tolerance, a.y2 + tolerance};
        // A side with NoStrip has no neighbour and takes no clicks.
        if (strips[i].to != NoStrip && reach.contains(x, y))
            return {TargetKind::Strip, static_cast<int>(i), game.currentView};
    }
    return {};
}

// The overlap of r and to; x ranges 0..145 and 100..800 keep 100..145, and rectangles that do not
// overlap give an empty one.
Rect clipped(const Rect& r, const Rect& to) {
    const int x1 = std::max(r.x1, to.x1), x2 = std::min(r.x2, to.x2);
    const int y1 = std::max(r.y1, to.y1), y2 = std::min(r.y2, to.y2);
    if (x1 >= x2 || y1 >= y2) return Rect::empty();
    return {x1, x2, y1, y2};
}

// Only the width is tested; a rectangle with width but no height counts as non-empty here.
bool isEmpty(const Rect& r) { return r.x1 >= r.x2; }

// A point of `area` (and `orArea`) whose press reaches `target`: its
// centre when that does, else the nearest such point of a grid over it;
// {-1, -1} when every point goes elsewhere (a row hidden behind others).
Point aimFor(const Target& target, const Rect& area, const Rect& orArea) {
    std::vector<Point> points;
    for (const Rect& r : {area, orArea}) {
        if (isEmpty(r)) continue;
        // The centre is tried first; only if it reaches something else is a grid laid every 6
        // pixels from 2 pixels inside. For {60, 258, 62, 202} the centre is (159, 132) and the
        // grid is 33 by 23, 759 points.
        const Point centre{(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
        if (targetAt(centre.x, centre.y) == target) return centre;
        for (int y = r.y1 + 2; y < r.y2; y += 6)
            for (int x = r.x1 + 2; x < r.x2; x += 6) points.push_back({x, y});
    }
    if (points.empty()) return {-1, -1};
    // Points of both rectangles are ordered by distance from the centre of the first non-empty
    // one; the stable sort keeps equal distances in grid order.
    const Rect& first = isEmpty(area) ? orArea : area;
    const Point centre{(first.x1 + first.x2) / 2, (first.y1 + first.y2) / 2};
    std::stable_sort(points.begin(), points.end(), [&](Point a, Point b) {
        const auto d = [&](Point p) {
            return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y);
        };
        return d(a) < d(b);
    });
    // Each probe runs the whole targetAt, so a point covered by a strip, a dial or an earlier row
    // is passed over.
    for (const Point p : points)
        if (targetAt(p.x, p.y) == target) return p;
    return {-1, -1};
}

void add(std::vector<Answer>& list, const Target& target, const Rect& area, const Rect& orArea) {
    const Point aim = aimFor(target, area, orArea);
    // A target that no point reaches is left out of the list.
    if (aim.x >= 0) list.push_back({target, area, orArea, aim});
}

// The view's things in reading order: by bands of 80 pixels from the top,
// left to right within a band.
void addViewThings(std::vector<Answer>& list) {
    const View view = game.currentView;
    // Where this view's answers start; only they are sorted below, and only their count decides
    // the fallback.
    const std::size_t first = list.size();
    const std::span<const Rect> dials = dialsOf(view);
    for (std::size_t i = 0; i < dials.size(); ++i)
        add(list, {TargetKind::Dial, static_cast<int>(i), view}, dials[i], Rect::empty());
    if (prizeShows(view))
        add(list, {TargetKind::Dial, LockPrize, view}, hotspot::Dye, Rect::empty());
    const RuleSet rules = viewRules[indexOf(view)];
    // While a lock shows dials or its prize, the rule rows are not offered; rows that answer
    // anywhere or whose condition fails are skipped too.
    if (dials.empty() && !prizeShows(view)) {
        for (std::size_t i = 0; i < rules.size(); ++i) {
            const Rule& rule = rules[i];
            if (answersAnywhere(rule) || (rule.when != nullptr && !rule.when())) continue;
            add(list, {TargetKind::Thing, static_cast<int>(i), view}, clipped(rule.area, ViewArea),
                clipped(rule.orArea, ViewArea));
        }
    }
    std::stable_sort(list.begin() + static_cast<long>(first), list.end(),
                     [](const Answer& a, const Answer& b) {
                         // Aims at (500, 90) and (100, 150) both fall in band 1, so the one at x
                         // 100 comes first.
                         const int ra = a.aim.y / 80, rb = b.aim.y / 80;
                         return ra != rb ? ra < rb : a.aim.x < b.aim.x;
                     });
    if (list.size() > first) return;
    // Nothing drawn to aim at: the row that answers anywhere, over the view
    // inside its strips.
    for (std::size_t i = 0; i < rules.size(); ++i)
        if (answersAnywhere(rules[i]) && (rules[i].when == nullptr || rules[i].when())) {
            // The area between the strips' inner edges, so the aim is sought between the strips
            // rather than on them.
            add(list, {TargetKind::Thing, static_cast<int>(i), view},
                {LeftStrip.x2, RightStrip.x1, TopStrip.y2, BottomStrip.y1}, Rect::empty());
            return;
        }
}

}  // namespace

Target targetAt(int x, int y, int tolerance) {
    // Without a close-up, a strip under the exact point comes before everything else.
    if (!closeUpOpen()) {
        const Target strip = stripAt(x, y, 0);
        if (strip.kind != TargetKind::Nothing) return strip;
    }
    // The dead cell answers only with the hint sign, whose index is 15; otherwise it takes no
    // click.
    if (DeadCell.contains(x, y))
        return hintSignShown() ? Target{TargetKind::HintSign, 15, game.currentView} : Target{};
    if (closeUpOpen()) {
        if (CloseBox.contains(x, y)) return {TargetKind::CloseBox, 0, game.currentView};
        if (CloseUpWindow.contains(x, y)) return {TargetKind::CloseUp, 0, game.currentView};
    }
    // A cell whose item state is positive is an Item target; any other cell is an EmptyCell, which
    // answers only while an item is selected.
    if (InventoryBar.contains(x, y)) {
        const auto item = static_cast<ItemId>(cellAt(x, y));
        if (isPositive(game.itemState[item]))
            return {TargetKind::Item, cellAt(x, y), game.currentView};
        return {TargetKind::EmptyCell, cellAt(x, y), game.currentView};
    }
    // With a close-up open, nothing of the view below answers.
    if (closeUpOpen()) return {};
    const Target own = viewTargetAt(x, y);
    // Tolerance only helps when the view itself gives no real answer: a miss, or a row that
    // answers anywhere.
    if (tolerance > 0 && !answers(own)) {
        const Target strip = stripAt(x, y, tolerance);
        if (strip.kind != TargetKind::Nothing) return strip;
    }
    return own;
}

bool answers(const Target& target) {
    // A row that answers anywhere is not a real answer; the close-up answers only while one of its
    // item's rows has a holding condition, probed at (0, 0), which Anywhere contains.
    switch (target.kind) {
        case TargetKind::Nothing:
            return false;
        case TargetKind::Thing:
            return !answersAnywhere(viewRules[indexOf(target.view)][target.index]);
        case TargetKind::CloseUp:
            return closeUpOpen() &&
                   firstRowAt(itemRules[static_cast<std::size_t>(game.closeUpItem)], 0, 0) >= 0;
        case TargetKind::EmptyCell:
            return game.selectedItem != ItemId::NoItem;
        default:
            return true;
    }
}

std::vector<Answer> answersNow() {
    // With a close-up: its window, aimed at its centre without probing, and its close box;
    // otherwise the view's things and then the strips. The items in hand and the hint sign follow
    // in both cases.
    std::vector<Answer> list;
    if (closeUpOpen()) {
        const Target window{TargetKind::CloseUp, 0, game.currentView};
        if (answers(window))
            list.push_back({window,
                            CloseUpWindow,
                            Rect::empty(),
                            {(CloseUpWindow.x1 + CloseUpWindow.x2) / 2,
                             (CloseUpWindow.y1 + CloseUpWindow.y2) / 2}});
        add(list, {TargetKind::CloseBox, 0, game.currentView}, CloseBox, Rect::empty());
    } else {
        addViewThings(list);
        const auto strips = stripsOf(neighboursOf(game.currentView));
        // Strips are listed left, right, up, down, whatever their index order.
        for (const int side : {StripLeft, StripRight, StripUp, StripDown}) {
            const Strip& s = strips[static_cast<std::size_t>(side)];
            if (s.to == NoStrip) continue;
            add(list, {TargetKind::Strip, side, game.currentView}, s.area, Rect::empty());
        }
    }
    for (int cell = 0; cell < ItemCount; ++cell)
        if (isPositive(game.itemState[static_cast<ItemId>(cell)]))
            add(list, {TargetKind::Item, cell, game.currentView}, inventoryCell(cell),
                Rect::empty());
    if (hintSignShown())
        add(list, {TargetKind::HintSign, 15, game.currentView}, DeadCell, Rect::empty());
    return list;
}

// A Thing's name is its row's name field, read from the view stored in the target, not from the
// current view.
Bilingual nameOf(const Target& target) {
    switch (target.kind) {
        case TargetKind::Strip:
            return stripNames[static_cast<std::size_t>(target.index)];
        case TargetKind::Thing:
            return viewRules[indexOf(target.view)][static_cast<std::size_t>(target.index)].name;
        case TargetKind::Dial:
            return target.index == LockPrize ? names::Dye
                                             : dialNames[static_cast<std::size_t>(target.index)];
        case TargetKind::CloseBox:
            return names::CloseBox;
        case TargetKind::CloseUp:
            // Named after game.closeUpItem, not after the target's index.
            return itemNames[static_cast<std::size_t>(game.closeUpItem)];
        case TargetKind::Item:
            return itemNames[static_cast<std::size_t>(target.index)];
        case TargetKind::HintSign:
            return names::Hint;
        default:
            return {};
    }
}
