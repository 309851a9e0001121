// Resident memory after 200 battles against that after 20. Each is ten against ten at top speed, drawn in the world's
// scene under the overlay, with a cast, skills and numbers that change from one to the next. No server is connected.

#include <QGuiApplication>
#include <QTemporaryDir>
#include <fstream>

#include "benchmarks/support/report.h"
#include "client/battle/flow/battle_manager.h"
#include "client/battle/register.h"
#include "client/data/static_data.h"
#include "client/net/game_manager.h"
#include "client/net/network_factory.h"
#include "client/net/session.h"
#include "client/ui/figures/model_templates.h"
#include "client/ui/framework/screens.h"
#include "client/ui/framework/view_loader.h"
#include "client/ui/register.h"
#include "client/world/hud/register.h"
#include "client/world/register.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "foundation/files/files.h"
#include "shell/shell.h"

namespace vesk::bench {
namespace {

using Key = BattleParameterCode;
using Type = BattleClientBehaviorTypeCode;

constexpr int kFewBattles = 20, kManyBattles = 200;
constexpr int32_t kFullHealth = 5000;

// Reads word by word up to the field's label, then the number after it, which is in kilobytes:
// 204800 gives 200. If the label isn't found, the result is 0.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Range leaves out its upper bound, so this gives rows 1 to 2 and places 1 to 5, which are just
// the seats that Fight fills.
BattleUnitId AnySeat(BattleCamp camp) {
    return {camp, static_cast<BattleRow>(Random::Range(1, 3)), static_cast<BattleUnitOrder>(Random::Range(1, 6))};
}

// Carries no Mp, which lets Fight use that value as its end mark.
ParameterTable AnyFighter(BattleUnitId seat) {
    const auto& cast = MetaTable<ModelObject>::ItemList();
    const ModelObject& model = *cast[Random::Range(0, static_cast<int32_t>(cast.size()))];
    return {{Key::OwnerId, seat},
            {Key::Name, model.Name},
            {Key::ModelTypeId, int32_t{model.Id}},
            {Key::Hp, kFullHealth},
            {Key::HpMax, kFullHealth}};
}

ParameterTable Act(Type type, BattleUnitId owner, const ParameterTable& more = {}) {
    return ParameterTable{{Key::BehaviorType, type}, {Key::OwnerId, owner}}.Merge(more);
}

// Owns the running client and plays battles in it by handing events straight to the network layer.
// The constructor does the loading once, so that Fight repeats only what belongs to a battle.
// Everything moves forward through Step, and whatever takes several frames is waited for with
// Await.
class Arena {
public:
    Arena() {
        // The shell member exists by now. The assets must be open before the registrations and
        // before AllKeys is read.
        Assets::Open({.packed = build_ / "assets", .cache = data_.filePath("cache").toStdString()});
        for (const auto add : {RegisterUi, RegisterFigures, RegisterWorld, RegisterHud, RegisterBattle}) add();
        CreateSession(LocalGameSettings::FromText(Packed("settings/LocalGameSettings.ini")));
        GameManager::Settings =
            std::make_shared<GameSettings>(GameSettings::FromText(Packed("settings/GameSettings.ini")));
        GameManager::AddressKeyList = Assets::AllKeys();
        OpenStaticData(Packed("tables/config.bytes")).LoadAll();

        Scene::Replace("Level3", [](SceneObject& scene) { Screens::Build(Stage::World, scene); });
        const auto screens = Assets::LoadLocations(std::string(Screens::kWorldLabel));
        Await([&] { return screens.IsDone(); });
        // One screen at a time: each loading routine advances only while Await steps the shell.
        for (const std::string& key : screens.Result()) {
            const RoutineHandle loading = GameManager::Run(UiDependencyLoader::LoadByKey(key));
            Await([&] { return !loading.IsRunning(); });
        }
    }

    // Plays one whole battle, from its start to its end event, and returns once the end has had a
    // frame to take effect.
    void Fight(int number) {
        List units;
        // The seat's byte is read in decimal, as camp, row and place: 110 + 3 is camp 1, row 1,
        // place 3, and 220 + 5 is the highest, 225, which still fits a byte. Four rows of five
        // make the twenty fighters.
        for (const int row : {110, 120, 210, 220}) {
            for (int order = 1; order <= 5; ++order)
                units.emplace_back(AnyFighter(BattleUnitId::FromByte(static_cast<uint8_t>(row + order))));
        }
        Push(FightEventCode::BattleStart, {{3, BattleCamp::红方}, {6, units}});
        Clock::SetTimeScale(3);
        const BattleUnitId hero = AnySeat(BattleCamp::红方), foe = AnySeat(BattleCamp::蓝方);
        Push(FightEventCode::RoundStage, {{1, int16_t{1}}, {2, RoundStageTypeCode::指令}, {3, uint8_t{30}}});
        Push(FightEventCode::InputStage, {{1, InputStageTypeCode::Character}});
        const auto hero_unit = BattleManager::Instance->FindUnit(hero);
        // The model arrives some frames after the start event; waiting for it makes the round play
        // on a figure that is there.
        Await([&] { return hero_unit->Model != nullptr; });

        // The foe is hurt, then brought to 0 health, and then a new fighter enters its seat, so
        // models are replaced within a battle too. The effect runs through 1 to 28: battle 27 uses
        // 28 and battle 28 starts again at 1.
        const List round{Act(Type::近战攻击, hero, {{Key::TargetId, foe}}),
                         Act(Type::被攻击动作, foe,
                             {{Key::Hp, Random::Range(1, kFullHealth)}, {Key::Message, Format("第{0}战", number)}}),
                         Act(Type::复位动作, hero),
                         Act(Type::群体特效, hero, {{Key::EffectId, static_cast<uint8_t>(1 + number % 28)}}),
                         Act(Type::被攻击动作, foe, {{Key::Hp, 0}}),
                         Act(Type::进场动作, foe, AnyFighter(foe).Set(Key::Delay, uint8_t{5})),
                         Act(Type::静态动作, hero, {{Key::Mp, 1}})};
        Push(FightEventCode::BattleVideo, {{1, round}});
        // The round's last action sets Mp to 1, so seeing it means that the actions before it have
        // had their turn.
        Await([&] { return hero_unit->Mp() == 1; });
        Push(FightEventCode::BattleEnd, {});
        Step();
    }

private:
    std::string Packed(const char* path) const { return ReadFile(build_ / "assets" / path).value(); }

    // Key 0 holds the event's code, so callers number their own values from 1.
    static void Push(FightEventCode code, ParameterTable event) {
        NetworkFactory::Instance->OnEvent({EventCode::FightChanelEvent, event.Set(0, code)});
    }

    // No Qt event loop runs here, and processEvents alone leaves objects given to deleteLater
    // alive. Sending those deletions by hand keeps them from piling up and counting as growth. The
    // time step is fixed, so a battle takes as many frames on a slow machine as on a fast one.
    void Step() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell_.Step(1.0 / Clock::kDefaultFrameRate);
    }

    // The condition is tested before any step, so one that holds already costs no frame. It gives
    // up after 1000 frames.
    void Await(const std::function<bool()>& condition) {
        for (int frames = 0; !condition(); Step()) {
            if (++frames > 1000) throw std::runtime_error("the battle is stuck");
        }
    }

    // The order matters: the shell is given the temporary directory's path, so it is made after
    // the directory and destroyed before it.
    const std::filesystem::path build_ = VESK_BUILD_DIRECTORY;
    const QTemporaryDir data_;
    shell::Shell shell_{{.data_directory = data_.path().toStdString(), .isolated = true}};
};

}  // namespace
}  // namespace vesk::bench

int main(int argc, char** argv) {
    using namespace vesk::bench;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vesk::shell::Shell::Prepare();
    const QGuiApplication application(argc, argv);

    Arena arena;
    double after_few = 0;
    // Counts from 1, so the first reading comes after exactly 20 battles and the two readings lie
    // 180 battles apart.
    for (int battle = 1; battle <= kManyBattles; ++battle) {
        arena.Fight(battle);
        if (battle == kFewBattles) after_few = ResidentMegabytes();
    }
    Report("battle-memory", ResidentMegabytes(), after_few, "MB");
}
