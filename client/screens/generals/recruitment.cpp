#include "client/screens/generals/recruitment.h"

#include "client/items/obtained_items.h"
#include "client/net/game_utils.h"
#include "client/screens/generals/obtained_general.h"
#include "client/ui/framework/navigation.h"

namespace vesk {
namespace {

// The server restarts the countdown with every answer, whatever it says.
constexpr int16_t kFreeRecruitSeconds = 900;

}  // namespace

std::string 视图_武将招募::RangeNameOf(CountryTypeCode country) {
    if (country == CountryTypeCode::中立) return "全部阵营";
    if (country == CountryTypeCode::群) return "群雄阵营";
    return EnumName(country) + "国阵营";
}

void 视图_武将招募::OnStart() {
    招募类型 = RecruitmentType::消耗10个元宝;
    Countries.Rebuild([&] {
        for (const CountryTypeCode country : EnumValues<CountryTypeCode>()) {
            const auto tab = Countries.Emplace(country, country == CountryTypeCode::中立 ? "全部" : EnumName(country));
            tab->ClickCommand = [this, &tab = *tab] { OnSelectCountry(EnumName(tab.Country)); };
        }
    });
    SetCountry(Country);
    StartRoutine(Countdown());
}

void 视图_武将招募::OnShowStart() {
    SetCountry(CountryTypeCode::中立);
    IsShowing = false;
    NetworkFactory::Send(request::武将_招募_基本信息{});
}

void 视图_武将招募::OnDestroyed() {
    StopAllRoutines();
    LogDebug("武将招募 OnDestroy");
}

void 视图_武将招募::武将_招募_基本信息(const push::武将_招募_基本信息& push) {
    IsShowing = false;
    Free = push.Free;
    second_ = kFreeRecruitSeconds;
    HasCountry = push.Country != CountryTypeCode::中立;
    PropAmount = push.PropAmount;
    RemainCount = push.RemainCount;
    Price = push.Price;
    LogDebug("price is {0}", push.Price);
}

void 视图_武将招募::武将_招募_一次(const push::武将_招募_一次&) {
    视图_获得武将提示::Show();
    视图_获得道具提示::Show();
}

Routine 视图_武将招募::Countdown() {
    for (;;) {
        co_await Seconds(1);
        if (second_ <= 0) {
            OnShowStart();
        } else {
            --second_;
            TimeString = GameUtils::SecondFormat(second_);
        }
    }
}

void 视图_武将招募::Recruit(bool ten_times) {
    if (ten_times) {
        NetworkFactory::Send(request::武将_招募_十次{.Country = Country, .UseProp = *UseProp});
    } else {
        NetworkFactory::Send(request::武将_招募_一次{.Country = Country, .UseProp = *UseProp});
    }
}

void 视图_武将招募::OnTestAdd() {
    if (IsShowing) return;
    IsShowing = true;
    switch (*招募类型) {
        case RecruitmentType::消耗1个招募令:
            NetworkFactory::Send(request::武将_招募_一次{.Country = Country});
            break;
        case RecruitmentType::消耗10个元宝:
            NetworkFactory::Send(request::武将_招募_一次{.Country = Country, .UseProp = true});
            break;
        case RecruitmentType::连续10次招募:
            NetworkFactory::Send(request::武将_招募_十次{.Country = Country});
            break;
    }
}

void 视图_武将招募::OnClickRecruitmentType(const std::string& name) {
    if (const auto kind = ParseEnum<RecruitmentType>(name)) 招募类型 = *kind;
}

void 视图_武将招募::OnSelectCountry(const std::string& name) {
    const auto country = ParseEnum<CountryTypeCode>(name);
    if (!country) return;
    SetCountry(*country == Country ? CountryTypeCode::中立 : *country);
}

void 视图_武将招募::SetCountry(CountryTypeCode country) {
    Country = country;
    RangeName = RangeNameOf(country);
    for (const auto& tab : Countries) tab->Selected = tab->Country == country;
}

void 视图_武将招募::OnClose() {
    GraphNodeLoader::LoadNode("其他", "default");
}

}  // namespace vesk
