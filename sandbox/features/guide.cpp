// The tutorial's steps, which belong to the features that they explain.

#include "sandbox/features/guide.h"

namespace vesk::sandbox {
namespace {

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
    if (const auto step = tutorial.waiting.extract(id); step && step.mapped()) step.mapped()();
}

const Feature guide([] {
    OnRequest(OperationEventCode::新手指引, [](Player& player, int16_t id) { OnGuideWanted.Raise(player, id); });
    OnRequest(OperationEventCode::新手指引_我知道了, Acknowledge);
    OnRequest(OperationEventCode::新手指引_跳过教程, [](Player& player, int16_t id) {
        player.State<Tutorial>().skipped = true;
        Acknowledge(player, id);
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
    player.Push(SubEventCode::新手指引, {{1, step.id},
                                         {2, step.position},
                                         {3, step.text},
                                         {4, step.graph},
                                         {5, step.node},
                                         {6, step.list},
                                         {7, step.forced},
                                         {8, step.row}});
}

}  // namespace vesk::sandbox
