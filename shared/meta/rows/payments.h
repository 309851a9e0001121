#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/codes/activity_codes.h"
#include "shared/meta/meta_table.h"

namespace vesk {

struct MonthCardObject {
    uint8_t Id = 0;
    std::string Name, Desc;
    int32_t Score = 0;
    int32_t PlayerExp = 0;
    int32_t AnimalExp = 0;
    std::vector<std::string> FastCopyList;  ///< not in the workbook

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// A growth fund: bought once, it pays back day by day.
struct FundObject {
    uint8_t Id = 0;
    int32_t Price = 0;
    int32_t MonthRate = 0;
    int32_t DayReturn = 0;
    int32_t MonthReturn = 0;
    int32_t MonthProfit = 0;
    std::string Name;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// A privilege that is earned by watching an advert.
struct AdVipObject {
    int32_t Id = 0;
    std::string Name;
    std::string Desc;
    std::string Icon;
    int32_t Order = 0;
    int32_t LimitAmount = 0;
    std::string Type;
    std::string AwardType;
    std::string RequestAdId;  ///< the advert slot to ask for
    bool Enable = false;
    int32_t AdValue = 0;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// A VIP rank.
struct VIPObject {
    uint8_t Id = 0;
    VIPType Name{};
    std::string Desc;
    int32_t NeedCrystal = 0;
    std::string AwardName;
    int32_t OfflineMaxSecond = 0;
    int32_t DailyLevelAmount = 0;
    std::vector<std::string> FastCopyList;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

}  // namespace vesk
