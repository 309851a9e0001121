/*
 * Turns workbook rows into reward rows, taking cells by fixed column number, so a moved column in
 * the workbook needs the same change here. Items are written by name and looked up in the item
 * table during the load, so that table has to be filled first. A failed lookup leaves a null
 * reference, which users of the row have to check for.
 */
#include "shared/meta/rows/rewards.h"

#include "shared/meta/row_reader.h"

namespace vesk {

void DailyCheckinObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.ReadStreamInt(0);
    Day = reader.ReadStreamByte(1);
    Prop = MetaTable<PropObject>::ByName(reader.Text(2));
    Amount = reader.ReadStreamInt(3);
}

void LotteryObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.ReadStreamInt(0);
    Quality = reader.Text(1);
    Prop = MetaTable<PropObject>::ByName(reader.Text(2));
    Amount = reader.ReadStreamInt(3);
    WeightValue = reader.ReadStreamInt(4);
    if (!Prop) log("lottery object not found prop name {0}", reader.Text(2));
}

void LotteryExchangeObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.ReadStreamInt(0);
    Quality = reader.Text(1);
    Prop = MetaTable<PropObject>::ByName(reader.Text(2));
    if (!Prop) log("LotteryExchangeObject not found prop name {0}", reader.Text(2));
    Amount = reader.ReadStreamInt(3);
    Price = reader.ReadStreamInt(4);
    Limit = reader.ReadStreamInt(5);
}

void TotalAward::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.ReadStreamByte(0);
    Step = reader.ReadStreamByte(1);
    Title = reader.String(2);
    Price = reader.ReadStreamInt(3);
    PropList = CommonTools::ParsePropList(reader.String(4));
}

void CountAward::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.ReadStreamShort(0);
    GroupId = reader.ReadStreamShort(1);
    TargetUseAmount = reader.ReadStreamShort(2);
    PropObject = MetaTable<vesk::PropObject>::ByName(reader.String(3));
    PropAmount = reader.ReadStreamInt(4);
}

void CheckAwardObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    // The inherited loader ignores the log, so the check for a missing item follows it, once
    // `PropObject` and `Id` are set.
    CountAward::LoadFromReader(reader, log);
    if (!PropObject) log("支票奖励，道具不存在:{0},{1}", reader.String(3), Id);
}

void ProbabilityObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.Int(0);
    Prop = MetaTable<PropObject>::ByName(reader.Text(1));
    // Without its item the row keeps just its id: the numbers stay 0 and `isGlobal` stays false.
    if (!Prop) return log("load ProbabilityObject error :{0}", Id);
    size_t column = 2;
    // Columns 2 to 7 go to the fields in the order of this list, so reordering it would swap their
    // values.
    for (int32_t* field :
         {&amountPerHour, &amountPerDay, &firstHitProbability, &reducePercent, &plusPercent, &plusCount}) {
        *field = reader.Int(column++);
    }
    isGlobal = ToLowerAscii(reader.Text(8)) == "true";
}

}  // namespace vesk
