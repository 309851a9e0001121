/*
 * Copies the rows for month cards, funds, advertisement rewards and VIP ranks out of their
 * workbooks, cell by cell. Only the VIP rank checks what it reads, and its checks report to the
 * log without rejecting the row.
 */
#include "shared/meta/rows/payments.h"

#include "shared/meta/row_reader.h"

namespace vesk {

void MonthCardObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.Byte(0);
    Name = reader.Text(1);
    Desc = reader.Text(2);
    Score = reader.Int(3);
    PlayerExp = reader.Int(4);
    AnimalExp = reader.Int(5);
}

void FundObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.Byte(0);
    Price = reader.Int(1);
    MonthRate = reader.Int(2);
    DayReturn = reader.Int(3);
    MonthReturn = reader.Int(4);
    MonthProfit = reader.Int(5);
    Name = reader.Text(6);
}

void AdVipObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.Int(0);
    Name = reader.Text(1);
    Desc = reader.Text(2);
    Icon = reader.Text(3);
    Order = reader.ReadStreamInt(4);
    LimitAmount = reader.ReadStreamInt(5);
    Type = reader.Text(6);
    AwardType = reader.Text(7);
    RequestAdId = reader.Text(8);
    Enable = reader.RequiredYes(9);
    AdValue = reader.ReadStreamInt(10);
}

void VIPObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.Byte(0);
    Name = reader.Lenient<VIPType>(1);
    // The lenient read can leave a value that is no member of the enum, so it is tested here and
    // the original text is logged.
    if (!IsEnumMember(Name)) log("官职解析错误：{0}", reader.Text(1));
    // The rank's name and the id have to agree: the enum value behind the name must be the same
    // number as the id in column 0.
    if (ToNumber(Name) != Id) log("官职ID不匹配，{0},{1},{2}", Id, Name, ToNumber(Name));
    Desc = reader.Text(2);
    NeedCrystal = reader.Int(3);
    AwardName = reader.Text(4);
    OfflineMaxSecond = reader.Int(5);
    DailyLevelAmount = reader.Int(6);
    const std::string dungeons = reader.Text(7);
    // The pieces are views into the local text above, so each is copied into a string of its own.
    // They are appended, so the row has to start with an empty list.
    for (const std::string_view dungeon : Split(dungeons, "#")) FastCopyList.emplace_back(dungeon);
}

}  // namespace vesk
