/*
 * Keeps the pushed city's id and name and pops up; a click hides it and opens that city's detail.
 */
#include "client/screens/territory/siege_alert.h"

#include "client/screens/territory/siege_city.h"
#include "engine/views/view.h"
#include "shared/meta/rows/territory.h"

namespace vesk {

void 视图_攻城战_被攻击提醒::OnStart() {
    ClickCommand = [this] {
        if (View) View->Hide(/*instant=*/true);
        视图_攻城战_城池详情::Show(city_id_);
    };
}

void 视图_攻城战_被攻击提醒::On攻城战_被攻击提醒(const push::攻城战_被攻击提醒& push) {
    if (!push.CityId) return;
    const auto city = MetaTable<CityObject>::ById(*push.CityId);
    // An unknown city is ignored, so a popup already up keeps its former city.
    if (!city) return;
    CityName = city->Name;
    city_id_ = city->Id;
    if (View) View->Show(/*instant=*/true);
}

}  // namespace vesk
