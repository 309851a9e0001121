#pragma once

#include <algorithm>

#include "client/battle/units/test_unit.h"
#include "client/ui/figures/character_model.h"
#include "engine/assets/assets.h"
#include "engine/binding/command.h"
#include "engine/binding/property.h"
#include "engine/drawing/camera.h"
#include "engine/platform/preferences.h"
#include "engine/scene/component.h"
#include "engine/views/widgets.h"
#include "foundation/text/enum.h"

// The small components of the developers' test scenes: animation and model tests, the binding and icon-loading
// tests, levels, a health bar, and the few that only hold data or stand in for a service that isn't here.

namespace vesk {

/// Plays the five clips of one figure.
class DebugAnimation final : public Component {
public:
    Handle<CharacterModel> Model;

    Action 攻击{this, "攻击", [this] {
                    if (Model) Model->PlayAttack();
                }};
    Action 被攻击{this, "被攻击", [this] {
                      if (Model) Model->PlayDamage(/*die=*/false);
                  }};
    Action 死亡{this, "死亡", [this] {
                    if (Model) Model->SwitchDie();
                }};
    Action 站立{this, "站立", [this] {
                    if (Model) Model->SwitchIdle();
                }};
    Action 跑步{this, "跑步", [this] {
                    if (Model) Model->SwitchWalk();
                }};

private:
    void OnFirstActivated() override;
};

/// Two test units that strike each other in turn.
class ModelTest final : public Component {
public:
    Handle<BattleTestUnit> CampA, CampB;
    Handle<SceneObject> BladeContainer;

    Action PlaySequence{this, "PlaySequence", [this] {
                            StopAllRoutines();
                            StartRoutine(Sequence({CampA, CampB}));
                        }};
    Action TestPlay{this, "TestPlay", [] {}};

private:
    void OnFirstActivated() override;
    Routine Sequence(std::vector<Handle<BattleTestUnit>> units);
};

/// Puts a text where a scene object appears on the screen.
class TestUiBind final : public Component {
public:
    Handle<SceneObject> trans;
    Handle<Camera> mCamera;
    /// The canvas is the interface's camera: its points are those of the layouts.
    Handle<Camera> uiCamera;
    /// The rectangle that holds the text.
    Widget textParent{this, "textParent"};
    /// The text, and where it lies within its parent, y down.
    Widget textRect{this, "textRect"};
    Property<float> TextX{this, "TextX"}, TextY{this, "TextY"};
    /// Whether the text has been placed.
    Property<bool> Following{this, "Following"};
    Handle<CharacterModel> Model;

    Action TestBind{this, "TestBind", &TestUiBind::Follow};
    Action TestAttack{this, "TestAttack", [this] {
                          if (Model) Model->PlayAttack();
                      }};

    /// A point of the screen, y up from its bottom, within a rectangle of the screen, y down from its top.
    static Vec2 LocalPoint(Vec3 screen_point, Rect parent);

private:
    void OnFirstActivated() override;
    void Follow();
};

/// The binding test's source: a player's name and model, and an avatar's view model built from them.
class TestBind final : public Component {
public:
    Property<std::string> PlayerName{this, "PlayerName"};
    Property<std::string> ModelName{this, "ModelName"};

private:
    void OnFirstActivated() override;
};

/// Loads a set of icons and a single one, and lets them go again.
class IconLoaderTest final : public Component {
public:
    /// The catalogue's label of the sprite set, and the key of the single sprite.
    std::string SpriteSetLabel = "avatar";
    std::string ArrowSprite = "t2";
    /// The sprite shown; empty while none is loaded.
    Property<std::string> Arrow{this, "Arrow"};
    Property<std::string> Fireball{this, "Fireball"};
    /// How many sprites the loaded set has; 0 while none is.
    Property<int32_t> SpriteCount{this, "SpriteCount"};
    Property<bool> SpriteSetLoaded{this, "SpriteSetLoaded"};

    Action StartLoadFireball{this, "StartLoadFireball", [this] { StartRoutine(LoadSpriteSet()); }};
    Action StartLoadArrow{this, "StartLoadArrow", [this] { StartRoutine(LoadArrow()); }};
    Action ReleaseT1{this, "ReleaseT1", &IconLoaderTest::OnReleaseT1};
    Action ReleaseT2{this, "ReleaseT2", &IconLoaderTest::OnReleaseT2};
    Action UnloadUnusedAssets{this, "UnloadUnusedAssets", &IconLoaderTest::OnUnloadUnusedAssets};

private:
    void OnFirstActivated() override;
    Routine LoadSpriteSet();
    Routine LoadArrow();
    void OnReleaseT1();
    void OnReleaseT2();
    static void OnUnloadUnusedAssets();

    AssetLoad<std::vector<std::string>> t1_;
    AssetLoad<std::string> t2_;
};

/// Which level is loaded, kept between runs.
class LevelSelector final : public Component {
public:
    static constexpr int32_t NO_LEVEL_LOADED = -1;
    static constexpr const char* kLoadedLevelKey = "LOADED_LEVEL";

    Property<int32_t> currentLoadedLevel{this, "currentLoadedLevel", NO_LEVEL_LOADED};
    Property<bool> IsLevelLoaded{this, "IsLevelLoaded"};

    Action LoadLevel{this, "LoadLevel", [this](int32_t level) {
                         Preferences::SetInt(kLoadedLevelKey, level);
                         UpdateCurrentLoadedLevel();
                     }};
    Action UnloadLevel{this, "UnloadLevel", [this](int32_t) {
                           // Every change of the preferences is saved as it is made.
                           Preferences::SetInt(kLoadedLevelKey, NO_LEVEL_LOADED);
                           UpdateCurrentLoadedLevel();
                       }};
    Action UnloadCurrentLevel{this, "UnloadCurrentLevel", [this] {
                                  if (currentLoadedLevel != NO_LEVEL_LOADED)
                                      UnloadLevel.Execute(int64_t{*currentLoadedLevel});
                              }};

    void UpdateCurrentLoadedLevel() {
        currentLoadedLevel = Preferences::GetInt(kLoadedLevelKey, NO_LEVEL_LOADED);
        IsLevelLoaded = currentLoadedLevel != NO_LEVEL_LOADED;
    }

private:
    void OnCreated() override;
};

/// A health bar that takes blows and heals.
class GameInput final : public Component {
public:
    /// The slider's value, and its range.
    Property<float> healthbar{this, "healthbar", 100};
    Property<float> healthbarMin{this, "healthbarMin", 0}, healthbarMax{this, "healthbarMax", 100};
    Property<float> damage{this, "damage", 5};
    Property<float> heal{this, "heal", 10};

    Action UpdateHealthBar{this, "UpdateHealthBar", [this](float value) {
                               healthbar = std::clamp(*healthbar + value, *healthbarMin, *healthbarMax);
                           }};

private:
    void OnFirstActivated() override;
};

/// Lives through scene changes; a second one goes at once.
class GManager final : public Component {
public:
    static inline Handle<GManager> Instance;

    Action GoMap{this, "GoMap", [] { Assets::LoadScene("LoadScreen_1"); }};
    Action GoHome{this, "GoHome", [] {}};
    Action GoCreateCharacter{this, "GoCreateCharacter", [] {}};
    Action GetUIECount{this, "GetUIECount", [] {}};

private:
    void OnCreated() override;
};

/// Takes a loading screen away once the scene behind it is ready.
class LoadScreenRemover final : public Component {
public:
    std::string sceneName;

    Action RemoveLoadScreen{this, "RemoveLoadScreen", [this] { Object().Destroy(); }};
};

/// Clears the tutorial's highlight.
class debuger final : public Component {
public:
    Action OnClickButton1{this, "OnClickButton1", [] {}};
    Action OnClickButton2{this, "OnClickButton2", &debuger::ClearHighlight};

private:
    void OnFirstActivated() override;
    static void ClearHighlight();
};

/// Follows the screen's size and finds the boxes of a fight layout; nothing reads what it gathers.
class fighttest final : public Component {
public:
    Vec2 resolution{};

private:
    void OnCreated() override;
    void OnUpdate() override;
    void Gather();

    std::vector<Handle<SceneObject>> boxes_;
};

/// Says that it was created.
class TestAwake final : public Component {
private:
    void OnCreated() override;
};

/// A notification's buttons, which do nothing here.
class NotificationExample final : public Component {
public:
    std::string icon;

    Action ShowNotification{this, "ShowNotification", [](const std::string& /*gameEvent*/) {}};
    Action ExecuteYes{this, "ExecuteYes", [] {}};
    Action ExecuteNo{this, "ExecuteNo", [] {}};
    Action ExecuteLater{this, "ExecuteLater", [] {}};
};

/// The store platform's client is not part of this build: it never starts.
class SteamManager final : public Component {
public:
    static bool Initialized() { return false; }
};

class SteamScript final : public Component {};
class ItemBehaviour final : public Component {};
class ItemScript final : public Component {};

/// The characters of a test scene.
class CharactorData final : public Component {
public:
    struct Charactor {
        std::string Name, Icon, Desc;
    };

    std::vector<Charactor> Charactors;
};

VESK_ENUM(SkillCategory, uint8_t, 风 = 0, 火 = 1, 雷 = 2, 水 = 3, 混 = 4, 冰 = 5, 睡 = 6, 毒 = 7);

/// The skills of a test scene.
class SkillData final : public Component {
public:
    using SkillCategory = vesk::SkillCategory;
    struct Skill {
        std::string Icon, Desc;
        SkillCategory Category{};
    };

    std::vector<Skill> Skills;
};

}  // namespace vesk
