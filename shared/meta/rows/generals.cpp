/*
 * Loads generals and the levels of their soul, and supplies the colours and base effects that go
 * with a general's quality. Skills are stored as pairs of spell id and level, not as pointers, yet
 * their names are resolved during loading, so the spell and model tables have to come first. A
 * missing model or skill is logged and the general is kept without it.
 */
#include "shared/meta/rows/generals.h"

#include "shared/meta/meta_factory.h"
#include "shared/meta/row_reader.h"
#include "shared/meta/rows/spells.h"

namespace vesk {
namespace {

// Strips every quote at both ends and leaves those inside; a text made of quotes alone becomes
// empty.
std::string Unquoted(std::string_view text) {
    while (text.starts_with('"')) text.remove_prefix(1);
    while (text.ends_with('"')) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

void AnimalObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.Short(0);
    AnimalName = Unquoted(reader.Text(1));
    // An unknown country or quality is replaced without a log entry: the country becomes 中立, the
    // quality 名将.
    Country = MemberOf<CountryTypeCode>(Unquoted(reader.Text(2))).value_or(CountryTypeCode::中立);
    Quality = MemberOf<AnimalQualityTypeCode>(Unquoted(reader.Text(3))).value_or(AnimalQualityTypeCode::名将);
    HpInit = reader.Int(4);
    MpInit = reader.Int(5);
    ApInit = reader.Int(6);
    SpInit = reader.Int(7);
    GrowthMin = reader.Short(8);
    GrowthMax = reader.Short(9);
    PrefabModel = MetaTable<ModelObject>::ByName(reader.Text(10));
    if (!PrefabModel) log("***模型未找到 {0}", Id);
    SpellType = reader.Strict<SpellTypeCode>(11);
    size_t column = 12;
    // The list order ties each star to its column: Star0 is read from 12 and Star7 from 19, which
    // is why StarScore follows at 20. Inserting a star here would shift the later ones onto the
    // wrong cells.
    for (auto* skills : {&Star0, &Star1, &Star2, &Star3, &Star4, &Star5, &Star6, &Star7}) {
        *skills = ParseStar(reader.RequiredString(column++), log);
    }
    StarScore = reader.Byte(20);
    Desc = reader.String(21);
    // Column 22 is passed over.
    DefaultSkill = ParseStar(reader.RequiredString(23), log);
    Enable = reader.Yes(24);
    LimitAmount = reader.Int(25);
    支持超级招募 = reader.Yes(26);
}

std::string AnimalObject::Color() const {
    using enum AnimalQualityTypeCode;
    switch (Quality) {
        case 名将:
            return "#88e7e7";
        case 神将:
            return "#FF0000";
        case 稀有神将:
        case 封侯神将:
            return "#cccc00";
        // Any quality not listed above gets this blue, 仙将 among them.
        default:
            return "#4472C4";
    }
}

std::string AnimalObject::ColorName(std::string_view name) const {
    return Format("<color={0}>{1}</color>", Color(), name.empty() ? std::string_view(AnimalName) : name);
}

uint8_t AnimalObject::GetBottomEffect(AnimalQualityTypeCode quality) {
    using enum AnimalQualityTypeCode;
    // The three qualities of the 神将 family share one base and 仙将 has its own; the rest get Nil.
    switch (quality) {
        case 神将:
        case 稀有神将:
        case 封侯神将:
            return ToNumber(BottomEffectType::神将底座);
        case 仙将:
            return ToNumber(BottomEffectType::仙将底座);
        default:
            return ToNumber(BottomEffectType::Nil);
    }
}

std::vector<ByteItem> AnimalObject::ParseStar(std::string_view text, const MetaLog& log) {
    std::vector<ByteItem> skills;
    for (const std::string_view piece : Split(text, ",")) {
        const std::string_view name = Split(piece, "#").front();
        if (const auto spell = MetaTable<SpellObject>::ByName(name)) {
            // The id is narrowed to one byte, so a spell used here needs an id from 0 to 255.
            // "x#3" gives the id of x with level 3.
            skills.push_back({static_cast<uint8_t>(spell->Id), NumberOf<uint8_t>(PartsOf(piece, "#", 2)[1])});
        } else {
            // The level of an unknown skill is never read; the log shows the whole cell so that
            // the piece can be found.
            log("武将技能未找到 {0}---{1}", name, text);
        }
    }
    return skills;
}

void SuperAnimalObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.Short(0);
    Level = reader.Int(1);
    TargetAmount = reader.Int(2);
    ExpMax = reader.Int(3);
    Desc = Unquoted(reader.Text(4));
    // Uses the factory's parser, not the one for equipment, and passes it the same log.
    Gains = MetaFactory::ParseGain(reader.Text(5), log);
}

}  // namespace vesk
