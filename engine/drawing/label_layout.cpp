#include "engine/drawing/label_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace vesk {
namespace {

/// So that a label moved to meet another just misses it.
constexpr float kSlack = 0.01f;
/// A label moved up stands on the feet of its figure, so it would rather move down or aside.
constexpr float kUpwardCost = 1.25f;

Rect Moved(const Rect& box, Vec2 shift) {
    return {box.x + shift.x, box.y + shift.y, box.width, box.height};
}

bool Overlap(const Rect& a, const Rect& b, float gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

bool IsUsable(const Rect& box) {
    return std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.width) && std::isfinite(box.height) &&
           box.width > 0 && box.height > 0;
}

float Cost(Vec2 shift) {
    return std::abs(shift.x) + (shift.y > 0 ? kUpwardCost : 1) * std::abs(shift.y);
}

/// Another label or control near the one searched, with its far edges and the gap beyond them summed once, as
/// `Overlap` sums them.
struct Near {
    float x, y, far_x, far_y;
    const Rect* rect;
};

/// What the searches of one frame reuse, so that each label's search allocates nothing.
struct Scratch {
    std::vector<Near> near;
    std::vector<Vec2> candidates;
};

/// The search for the nearest free place of one label.
class Search {
public:
    Search(const Rect& box, std::span<const Rect> taken, std::span<const Rect> covers, Scratch& scratch)
        : box_(box),
          reach_(LabelLayout::kReach * Vec2(box.width, box.height)),
          near_(scratch.near),
          candidates_(scratch.candidates) {
        near_.clear();
        candidates_.clear();
        const Rect area{box.x - reach_.x, box.y - reach_.y, box.width + 2 * reach_.x, box.height + 2 * reach_.y};
        for (const auto others : {taken, covers}) {
            for (const Rect& other : others) {
                if (Overlap(area, other, LabelLayout::kGap)) {
                    near_.push_back({other.x, other.y, other.x + other.width + LabelLayout::kGap,
                                     other.y + other.height + LabelLayout::kGap, &other});
                }
            }
        }
    }

    /// The shift to the nearest free place within reach, keeping to `previous` while it is free.
    std::optional<Vec2> Run(Vec2 previous) {
        if (!InTheWay({0, 0})) return Vec2(0);
        if (previous != Vec2(0) && IsWithinReach(previous) && !InTheWay(previous)) return previous;
        for (const Near& other : near_) AddClearing({0, 0}, *other.rect);
        // One step may lead into another label's way; the next one steps round that too.
        for (size_t i = 0, first = candidates_.size(); i < first; ++i) {
            if (const Rect* other = InTheWay(candidates_[i])) AddClearing(candidates_[i], *other);
        }
        std::optional<Vec2> best;
        for (const Vec2 shift : candidates_) {
            if ((!best || Cost(shift) < Cost(*best)) && !InTheWay(shift)) best = shift;
        }
        return best;
    }

private:
    bool IsWithinReach(Vec2 shift) const {
        return std::abs(shift.x) <= reach_.x + kSlack && std::abs(shift.y) <= reach_.y + kSlack;
    }

    /// The first of the near ones that `Overlap` finds in the way of the label moved by `shift`.
    const Rect* InTheWay(Vec2 shift) const {
        const Rect moved = Moved(box_, shift);
        const float far_x = moved.x + moved.width + LabelLayout::kGap;
        const float far_y = moved.y + moved.height + LabelLayout::kGap;
        for (const Near& other : near_) {
            if (moved.x < other.far_x && other.x < far_x && moved.y < other.far_y && other.y < far_y) return other.rect;
        }
        return nullptr;
    }

    /// The four shifts from `from` that each just clear `other`.
    void AddClearing(Vec2 from, const Rect& other) {
        const Rect box = Moved(box_, from);
        const float clear = LabelLayout::kGap + kSlack;
        for (const Vec2 step :
             {Vec2(other.x - clear - (box.x + box.width), 0), Vec2(other.x + other.width + clear - box.x, 0),
              Vec2(0, other.y - clear - (box.y + box.height)), Vec2(0, other.y + other.height + clear - box.y)}) {
            if (IsWithinReach(from + step)) candidates_.push_back(from + step);
        }
    }

    Rect box_;
    Vec2 reach_;
    std::vector<Near>& near_;
    std::vector<Vec2>& candidates_;
};

float Toward(float alpha, float wanted) {
    const float step = (1 - LabelLayout::kFaded) / LabelLayout::kFadeFrames;
    return alpha < wanted ? std::min(alpha + step, wanted) : std::max(alpha - step, wanted);
}

}  // namespace

std::vector<LabelLayout::Placement> LabelLayout::Place(std::span<const Label> labels, std::span<const Rect> covers) {
    std::vector<Rect> controls;
    std::ranges::copy_if(covers, std::back_inserter(controls), IsUsable);
    std::vector<size_t> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](size_t a, size_t b) {
        return std::pair(-labels[a].rank, labels[a].key) < std::pair(-labels[b].rank, labels[b].key);
    });

    std::vector<Placement> placements(labels.size());
    std::unordered_map<uint64_t, Placement> now;
    now.reserve(labels.size());
    std::vector<Rect> taken;
    taken.reserve(labels.size());
    Scratch scratch;
    for (const size_t index : order) {
        const Label& label = labels[index];
        Placement& placement = placements[index];
        const auto before = last_.find(label.key);
        if (IsUsable(label.box)) {
            const std::optional<Vec2> shift =
                Search(label.box, taken, controls, scratch).Run(before != last_.end() ? before->second.shift : Vec2(0));
            const float wanted = shift ? 1 : kFaded;
            placement.shift = shift.value_or(Vec2(0));
            placement.alpha = before != last_.end() ? Toward(before->second.alpha, wanted) : wanted;
            if (shift) taken.push_back(Moved(label.box, *shift));
        }
        now[label.key] = placement;
    }
    last_ = std::move(now);
    return placements;
}

}  // namespace vesk
