/*
 * Picks a row type by workbook name and feeds it the rows of each sheet. Both public loads go
 * through Load, which finds the entry in kExcelTypes, opens the workbook and has LoadRows call the
 * entry's LoadRow instance row by row. A WorkbookError ends up as a LoadFailure in the result
 * instead of leaving the call. Rows inserted before it stay, so a failed load can leave a table
 * partly filled.
 */
#include "shared/meta/meta_factory.h"

#include <algorithm>
#include <memory>

#include "foundation/workbook/reader.h"
#include "shared/meta/row_reader.h"
#include "shared/meta/tables.h"

namespace vesk {
namespace {

// A type without an Insert of its own reports true even when it replaces a row, so two rows with
// one key count as 2.
template <IExcelRow T>
bool LoadRow(const RowReader& reader, const MetaLog& log) {
    auto row = std::make_shared<T>();
    row->LoadFromReader(reader, log);
    if constexpr (requires { T::Insert(row, log); }) {
        return T::Insert(std::move(row), log);
    } else {
        MetaTable<T>::Replace(std::move(row));
        return true;
    }
}

// The function pointer doubles as the identity of the table: entries with the same row type hold
// the same LoadRow instance, and Load relies on that for its count message.
constexpr MetaFactory::ExcelType kExcelTypes[] = {
    {"27武将技能", LoadRow<SpellObject>},
    {"10经验值", LoadRow<ExpMatrixObject>},
    {"11剧情任务", LoadRow<StoryObject>},
    {"12模型", LoadRow<ModelObject>},
    {"13战斗单位", LoadRow<PveAiObject>},
    {"14战斗组合", LoadRow<BattleUnitSetObject>},
    {"30武将", LoadRow<AnimalObject>},
    {"28装备", LoadRow<EquipmentObject>},
    {"35增益属性", LoadRow<GainObject>},
    {"1角色", LoadRow<CharacterObject>},
    {"20任务奖励", LoadRow<ActivityAwardObject>},
    {"22武将技能书", LoadRow<AnimalSpellObject>},
    {"23商店物品", LoadRow<ShopItemObject>},
    {"38炼化属性", LoadRow<RefineAttributeObject>},
    {"39帮助文档", LoadRow<HelpItemObject>},
    {"3传送点", LoadRow<TeleporterObject>},
    {"29道具", LoadRow<PropObject>},
    {"6地图", LoadRow<MapObject>},
    {"7地图单位", LoadRow<NpcObject>},
    {"8活动", LoadRow<ActivityObject>},
    {"9战斗指令", LoadRow<BattleInstructionObject>},
    {"40幻象数据", LoadRow<MirrorObject>},
    {"41抽奖转盘", LoadRow<LotteryObject>},
    {"42抽奖兑换", LoadRow<LotteryExchangeObject>},
    {"31每日签到", LoadRow<DailyCheckinObject>},
    {"25帮助文档", LoadRow<HelpItemObject>},
    {"44题库", LoadRow<QuestionObject>},
    {"45神兵", LoadRow<SBObject>},
    {"46仙器", LoadRow<XQObject>},
    {"47城池", LoadRow<CityObject>},
    {"48黄巾贼", LoadRow<HuangJinZeiObject>},
    {"49官职", LoadRow<OfficialPositionObject>},
    {"50VIP", LoadRow<VIPObject>},
    {"53建筑物", LoadRow<SLGBuildingObject>},
    {"56木桩", LoadRow<MuzhuangObject>},
    {"57累积充值奖励", LoadRow<TotalPayObject>},
    {"59月卡", LoadRow<MonthCardObject>},
    {"60成就", LoadRow<AchievementObject>},
    {"61概率系统参数列表", LoadRow<ProbabilityObject>},
    {"62成长基金", LoadRow<FundObject>},
    {"63抽奖累积奖励", LoadRow<TotalLotteryObject>},
    {"64新手指引", LoadRow<GuideItemObject>},
    {"65交易配置", LoadRow<TradeCategoryObject>},
    {"66广告特权", LoadRow<AdVipObject>},
    {"67仙魂", LoadRow<SuperAnimalObject>},
    {"68上架", LoadRow<LQTradeItemObject>},
    {"69支票累积使用奖励", LoadRow<CheckAwardObject>},
    {"70皮肤", LoadRow<SkinObject>},
    {"71在线领奖", LoadRow<OnlineAwardObject>},
};

struct ReaderConfig {
    std::string password;
    // Initialized from the member above, so `password` must stay declared before `reader`.
    WorkbookReader reader{password};
};

ReaderConfig& Config() {
    static ReaderConfig config;
    return config;
}

/// Stops at the first row that fails.
LoadResult LoadRows(const MetaFactory::ExcelType& type, const Workbook& workbook, const MetaLog& log) {
    LoadResult result;
    for (const Sheet& sheet : workbook) {
        for (size_t index = 1; index < sheet.rows.size(); ++index) {  // row 0 is the header
            const RowReader reader(sheet.rows[index]);
            try {
                // False means that the row type turned the row away: it is not counted, but the
                // load goes on.
                if (type.load_row(reader, log)) ++result.count;
            } catch (const WorkbookError& error) {
                // Indexes count from 0 and the report from 1: a failure at index 1 while reading
                // column 4 is reported as row 2, column 5. The reader is built outside the try so
                // that its last column can still be asked for here.
                result.failure = {std::string(type.name), sheet.name, index + 1, reader.Column() + 1, error.what()};
                return result;
            }
        }
    }
    return result;
}

/// `open` gives the workbook, and is not called for a name without a table.
template <class Open>
LoadResult Load(std::string_view name, Open open, const MetaLog& log) {
    const auto* const type = std::ranges::find(kExcelTypes, name, &MetaFactory::ExcelType::name);
    if (type == std::end(kExcelTypes)) {
        log("未定义的meta类型:{0}", name);
        return {.failure = LoadFailure{.workbook = std::string(name), .reason = "no table has this name"}};
    }
    LoadResult result;
    try {
        // A workbook that can't be opened lands in the catch below, with a count of 0 and no row.
        // A bad row does not, because LoadRows has already put it into the result. A workbook
        // returned by value lives until LoadRows is done.
        result = LoadRows(*type, open(), log);
    } catch (const WorkbookError& error) {
        result.failure = {.workbook = std::string(name), .reason = error.what()};
    }
    if (result.failure) log("********************解析excel出错了:{0}", name);
    // The first entry with this row type gives its name to the count, so loading "25帮助文档" is
    // logged under "39帮助文档".
    const auto* const first = std::ranges::find(kExcelTypes, type->load_row, &MetaFactory::ExcelType::load_row);
    log("共加载了{0}个({1})", result.count, first->name);
    return result;
}

}  // namespace

std::string LoadFailure::ToString() const {
    // Row 0 marks a failure of the workbook as a whole, for which Load fills in neither sheet nor
    // column.
    if (row == 0) return Format("workbook {0}: {1}", workbook, reason);
    return Format("workbook {0}, sheet {1}, row {2}, column {3}: {4}", workbook, sheet, row, column, reason);
}

std::span<const MetaFactory::ExcelType> MetaFactory::ExcelTypes() {
    return kExcelTypes;
}

void MetaFactory::SetWorkbookPassword(std::string_view password) {
    // Assigning a whole new ReaderConfig rebuilds the reader together with the password, so the
    // two always match.
    if (password != Config().password) Config() = {.password = std::string(password)};
}

LoadResult MetaFactory::LoadStream(std::string_view excel_name, std::string_view stream, const MetaLog& log) {
    return Load(excel_name, [&] { return Config().reader.Read(stream); }, log);
}

LoadResult MetaFactory::LoadSheets(std::string_view excel_name, const Workbook& workbook, const MetaLog& log) {
    // The return type is spelled out because a deduced one would copy the workbook.
    return Load(excel_name, [&]() -> const Workbook& { return workbook; }, log);
}

}  // namespace vesk
