// The tutorial's steps, which belong to the features that they explain.

#include "sandbox/features/guide.h"

#include "shared/protocol/messages/guide.h"

namespace vesk::sandbox {
namespace {

// Keeps, for each character, which tutorial steps are done and what is to run after each.
// ShowGuide either runs the action at once or parks it in `waiting` under the step's id and pushes
// the step to the client. The client's acknowledgement or skip comes back to Acknowledge, which
// marks the id as seen and runs the parked action. `seen` and `skipped` are part of the saved
// form, `waiting` is not.
struct Tutorial {
    static constexpr auto kSavedAs = "tutorial";
    std::set<int16_t> seen;
    bool skipped = false;
    /// By step, what waits for it.
    std::map<int16_t, Action> waiting;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Tutorial, seen, skipped)
};

void Acknowledge(Player& player, int16_t id) {
    Tutorial& tutorial = player.State<Tutorial>();
    tutorial.seen.insert(id);
    // The entry is taken out before it runs, so the action runs at most once for each showing and
    // can itself call ShowGuide, which writes to `waiting`.
    if (const auto step = tutorial.waiting.extract(id); step && step.mapped()) step.mapped()();
}

const Feature guide([] {
    OnRequest([](Player& player, const request::新手指引& request) { OnGuideWanted.Raise(player, request.GuideId); });
    OnRequest([](Player& player, const request::新手指引_我知道了& request) { Acknowledge(player, request.GuideId); });
    OnRequest([](Player& player, const request::新手指引_跳过教程& request) {
        player.State<Tutorial>().skipped = true;
        Acknowledge(player, request.GuideId);
    });
});

}  // namespace

void ShowGuide(Player& player, const GuideStep& step, Action done) {
    Tutorial& tutorial = player.State<Tutorial>();
    if (player.IsPortrait() || tutorial.skipped || tutorial.seen.contains(step.id)) {
        if (done) done();
        return;
    }
    tutorial.waiting[step.id] = std::move(done);
    player.Push(push::新手指引{.GuideId = step.id,
                               .GuideItemPosition = step.position,
                               .GuideMessage = step.text,
                               .GraphName = step.graph,
                               .NodeName = step.node,
                               .GuideType = step.list,
                               .ForceClickTarget = step.forced,
                               .RelatedInfo = step.row});
}

}  // namespace vesk::sandbox
