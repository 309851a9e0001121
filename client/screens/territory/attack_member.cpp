/*
 * Writes the travel line of one general in a siege, by status: fixed text when arrived or idle,
 * and a clock that loses one second per call when marching or returning.
 */
#include "client/screens/territory/attack_member.h"

#include "foundation/text/format.h"

namespace vesk {

namespace {

std::string TravelTime(int32_t seconds) {
    // Hours appear from 3600 up: 3725 gives 01:02:05, while 3599 gives 59:59.
    if (seconds >= 3600) {
        return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    }
    return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

}  // namespace

void AttackMemberViewModel::UpdateCountDown(bool show_city_name) {
    switch (CityAnimalStatus status = Status) {
        case CityAnimalStatus::已抵达:
            TravelInfo = show_city_name ? "已抵达" + CityName.Get() : std::string("已抵达");
            return;
        case CityAnimalStatus::空闲中:
            TravelInfo = "空闲中";
            return;
        case CityAnimalStatus::进攻中:
        case CityAnimalStatus::返回中: {
            if (RemainSecond <= 0) {
                return;
            }
            // Counts down first, so 300 seconds left shows 04:59, and 1 shows 00:00 before the
            // line freezes.
            --RemainSecond;
            std::string time = TravelTime(RemainSecond);
            if (status == CityAnimalStatus::进攻中) {
                TravelInfo = show_city_name ? time + "抵达\n" + CityName.Get() : time + "抵达";
            } else {
                TravelInfo = show_city_name ? time + "从" + CityName.Get() + "返回" : time + "后返回";
            }
            return;
        }
    }
}

}  // namespace vesk
