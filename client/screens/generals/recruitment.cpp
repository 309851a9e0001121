/*
 * Drives the recruit page from server pushes, the player's actions and a routine that ticks once a
 * second. SetCountry takes every change of the filter: it stores the country, names it, marks its
 * tab and rebuilds the pool and banner from the general table. Recruits only send requests; the
 * answer clears last_quality_, and the generals pushed after it compete for Last. IsShowing holds
 * back a second quick recruit until the page is shown again, basic information arrives or the
 * progress task stops.
 */
#include "client/screens/generals/recruitment.h"

#include "client/items/obtained_items.h"
#include "client/net/game_utils.h"
#include "client/screens/generals/obtained_general.h"
#include "client/ui/framework/navigation.h"
#include "shared/meta/rows/generals.h"
#include "shared/meta/rows/models.h"

namespace vesk {
namespace {

// The server restarts the countdown with every answer, whatever it says.
constexpr int16_t kFreeRecruitSeconds = 900;
/// The figures of the banner of every country.
constexpr const char* kLords[] = {"曹操", "刘备", "孙权"};
constexpr size_t kBannerFigures = std::size(kLords);

// A general without a model row gets no sprite, and its own name stands in as the model name.
void Fill(视图_武将招募::PoolGeneral& row, const AnimalObject& general) {
    row.Name = general.ColorName();
    row.Sprite = general.PrefabModel ? general.PrefabModel->IconPrefab : "";
    row.ModelName = general.PrefabModel ? general.PrefabModel->Name : general.AnimalName;
}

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
            // The command belongs to the tab that it refers to, so the reference lives as long as
            // the command. It passes the enum name, not the title, because OnSelectCountry parses
            // member names and "全部" is only a caption.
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
    // Countdown loops without end and uses this object's members, so it must stop before the
    // object goes.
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
    last_quality_.reset();
    视图_获得武将提示::Show();
    视图_获得道具提示::Show();
}

void 视图_武将招募::提示_获得武将(const push::提示_获得武将& push) {
    const auto general = MetaTable<AnimalObject>::ById(push.AnimalTypeId);
    // The generals of one recruit follow its answer; the best of them stays.
    if (!general || (last_quality_ && general->Quality <= *last_quality_)) return;
    // Only a strictly better general replaces Last, so of two equals the first stays. After the
    // answer's reset, the next known general is taken whatever its quality.
    last_quality_ = general->Quality;
    auto last = std::make_shared<PoolGeneral>();
    Fill(*last, *general);
    Last = std::move(last);
    LastNote = push.RealAnimal ? "已加入武将" : "已有此将，化为武将碎片";
}

void 视图_武将招募::ShowPool() {
    const CountryTypeCode country = Country;
    const auto generals = MetaTable<AnimalObject>::Where([&](const AnimalObject& general) {
        return general.Enable && (country == CountryTypeCode::中立 || general.Country == country);
    });
    Pool.Rebuild([&] {
        for (const auto& general : generals) Fill(*Pool.Emplace(), *general);
    });
    // Reads RangeName, which SetCountry sets before it calls ShowPool.
    PoolText = Format("{0}可招 {1} 名武将", *RangeName, generals.size());
    Banner.Rebuild([&] {
        if (country != CountryTypeCode::中立) {
            for (size_t i = 0; i < kBannerFigures && i < generals.size(); ++i) Fill(*Banner.Emplace(), *generals[i]);
            return;
        }
        for (const char* name : kLords) {
            const auto figure = Banner.Emplace();
            // Set first so that a lord without a table row still has a model name; Fill overwrites
            // it when the row exists.
            figure->ModelName = name;
            if (const auto lord = MetaTable<AnimalObject>::ByName(name)) Fill(*figure, *lord);
        }
    });
}

// Counts second_ down and shows it. From 900 the first tick shows 899 as 00:14:59 and the 900th
// shows 0; the tick after that runs OnShowStart, whose request brings the answer that sets 900
// again.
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
    // Clicking the chosen country again goes back to all countries.
    SetCountry(*country == Country ? CountryTypeCode::中立 : *country);
}

void 视图_武将招募::SetCountry(CountryTypeCode country) {
    Country = country;
    RangeName = RangeNameOf(country);
    for (const auto& tab : Countries) tab->Selected = tab->Country == country;
    ShowPool();
}

void 视图_武将招募::OnClose() {
    GraphNodeLoader::LoadNode("其他", "default");
}

}  // namespace vesk
