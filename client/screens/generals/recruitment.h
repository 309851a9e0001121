#pragma once

#include "client/ui/screen.h"
#include "client/world/hud/task_progress.h"
#include "shared/codes/character_codes.h"
#include "shared/protocol/messages/recruitment.h"

namespace vesk {

/// How a quick recruit pays.
VESK_ENUM(RecruitmentType, uint8_t, 消耗1个招募令 = 0, 消耗10个元宝 = 1, 连续10次招募 = 2);

/// Recruitment: once or ten times, of all countries or of one, paid with recruit tokens or ingots as the server
/// decides. The generals drawn arrive as notices of their own.
class 视图_武将招募 final : public BaseViewModel<视图_武将招募> {
public:
    /// One button of the country filter.
    struct CountryTab : Bindable {
        CountryTab(CountryTypeCode country, std::string title) : Country(country), Title{this, "Title", title} {}

        const CountryTypeCode Country;
        Property<std::string> Title;
        Property<bool> Selected{this, "Selected"};
        Command ClickCommand{this, "ClickCommand"};
    };

    /// A general whom the chosen country's banner may bring: the pool, the banner's figures, and the last one drawn.
    struct PoolGeneral : Bindable {
        /// In the colour of its quality.
        Property<std::string> Name{this, "Name"};
        Property<std::string> Sprite{this, "Sprite"};
        Property<std::string> ModelName{this, "ModelName"};
    };

    Property<CountryTypeCode> Country{this, "Country"};
    Property<std::string> RangeName{this, "RangeName", "全部阵营"};
    Property<bool> HasCountry{this, "HasCountry"};
    Property<int32_t> PropAmount{this, "PropAmount"};
    Property<int32_t> Price{this, "Price"};
    Property<int32_t> RemainCount{this, "RemainCount"};
    Property<bool> Free{this, "Free"};
    /// Time to the next free recruit, as 00:14:59.
    Property<std::string> TimeString{this, "TimeString"};
    Property<bool> UseProp{this, "UseProp"};
    Property<RecruitmentType> 招募类型{this, "招募类型"};
    /// A quick recruit is under way.
    Property<bool> IsShowing{this, "IsShowing"};
    ObservableList<CountryTab> Countries{this, "Countries"};
    /// Every general that a recruit of the chosen country can bring, in the table's order.
    ObservableList<PoolGeneral> Pool{this, "Pool"};
    /// Such as "魏国阵营可招 9 名武将".
    Property<std::string> PoolText{this, "PoolText"};
    /// The three figures of the banner: the three lords for every country, the first of its pool for one.
    ObservableList<PoolGeneral> Banner{this, "Banner"};
    /// The best general that the last recruit brought, or null before the first.
    Property<std::shared_ptr<PoolGeneral>> Last{this, "Last"};
    /// Whether the last one joined, or came as shards of one already there.
    Property<std::string> LastNote{this, "LastNote"};

    Action 招募一次{this, "招募一次", [this] { Recruit(false); }};
    Action 招募十次{this, "招募十次", [this] { Recruit(true); }};
    Action TestAdd{this, "TestAdd", &视图_武将招募::OnTestAdd};
    Action 使用招募令{this, "使用招募令", [this] { UseProp = !UseProp; }};
    Action 点击招募类型按钮{this, "点击招募类型按钮", &视图_武将招募::OnClickRecruitmentType};
    Action 选择阵营{this, "选择阵营", &视图_武将招募::OnSelectCountry};
    Action CloseButton{this, "CloseButton", &视图_武将招募::OnClose};

    /// "全部阵营", "魏国阵营", "群雄阵营"
    static std::string RangeNameOf(CountryTypeCode country);

private:
    void OnStart() override;
    void OnShowStart() override;
    void OnDestroyed() override;
    void 武将_招募_基本信息(const push::武将_招募_基本信息& push);
    void 武将_招募_一次(const push::武将_招募_一次&);
    void 提示_获得武将(const push::提示_获得武将& push);
    void ShowPool();
    void OnTaskStoped() { IsShowing = false; }
    void Recruit(bool ten_times);
    void OnTestAdd();
    void OnClickRecruitmentType(const std::string& name);
    void OnSelectCountry(const std::string& name);
    void OnClose();
    void SetCountry(CountryTypeCode country);
    Routine Countdown();

    int16_t second_ = 0;
    /// The quality of `Last`; none while a recruit's answer waits for its generals.
    std::optional<AnimalQualityTypeCode> last_quality_;

    PushHandler info_{this, &视图_武将招募::武将_招募_基本信息};
    PushHandler result_{this, &视图_武将招募::武将_招募_一次};
    PushHandler obtained_{this, &视图_武将招募::提示_获得武将};
    SignalHandler<> task_stop_{this, 视图_任务进度条::OnTaskStop, &视图_武将招募::OnTaskStoped};
};

}  // namespace vesk
