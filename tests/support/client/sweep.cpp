#include "tests/support/client/sweep.h"

#include <cstdio>

#include <sanitizer/common_interface_defs.h>

#include "foundation/log/log.h"
#include "foundation/text/parse.h"
#include "tests/support/client/value_source.h"

namespace vesk::test {
namespace {

constexpr size_t kDepths = 3;
constexpr int kRowKeys = 48;  // the highest key of any record is below this
constexpr int kRounds = 24;
/// The second pass meets the state that the first left behind, and the handlers of the screens that it opened.
constexpr int kPasses = 2;

/// Values that hardly a handler wants, one for each depth of nesting, so that a complaint tells the depth too.
const Value& Probe(size_t depth) {
    static const std::array<Value, kDepths> kProbes{0.5, ValueMap(), 0.5f};
    return kProbes[depth];
}

std::string_view Between(std::string_view text, std::string_view before, std::string_view after) {
    const size_t start = text.find(before);
    if (start == text.npos) return {};
    text.remove_prefix(start + before.size());
    return text.substr(0, text.find(after));
}

/// The keys and types that the handlers of one code read, as far as they have shown.
class Shape {
public:
    /// From a line such as "key=2,…expected i32, found f64".
    void Learn(std::string_view line) {
        const std::optional<uint8_t> key = Parse<uint8_t>(Between(line, "key=", ","));
        const std::string_view wanted = Between(line, "expected ", ",");
        if (!key || wanted.empty() || *key == SubCodeKey) return;
        for (size_t depth = 0; depth < kDepths; ++depth) {
            if (Between(line, ", found ", ",") != Probe(depth).Type().name) continue;
            learned_ += types_[depth][*key].emplace(wanted).second;
        }
    }
    size_t Learned() const { return learned_; }

    /// The known keys with the wanted types. When probing every other key holds the probe; when hostile, a few of the
    /// known ones are left out or mistyped.
    enum class Mode { Probing, Sound, Hostile };
    ParameterTable Table(ValueSource& source, Mode mode, size_t depth = 0) const {
        ParameterTable table;
        if (depth == kDepths) return table;
        if (mode == Mode::Probing) {
            for (int key = 0; key < (depth == 0 ? SubCodeKey : kRowKeys); ++key) table.Set(key, Probe(depth));
        }
        for (const auto& [key, types] : types_[depth]) {
            const bool spoilt = mode == Mode::Hostile && source.Below(types_[depth].size() + 1) == 0;
            if (!spoilt) {
                table.Set(key, Draw(source, source.OneOf(types), mode, depth));
            } else if (source.Below(3) != 0) {
                table.Set(key, source.Below(2) == 0 ? Value() : source.Draw(source.OneOf(source.TypeNames())));
            }
        }
        return table;
    }

private:
    Value Draw(ValueSource& source, std::string_view type, Mode mode, size_t depth) const {
        if (type == "table") return Table(source, mode, depth + 1);
        if (type == "map") return ValueMap();
        if (type != "list") return source.Draw(type);
        if (mode == Mode::Probing) return List{Table(source, mode, depth + 1)};

        // Elements of the wrong type are skipped without a word, so a list that has shown no rows gets some of each.
        const bool rows = depth + 1 < kDepths && !types_[depth + 1].empty() && source.Below(4) != 0;
        List list;
        for (size_t count = source.Below(4); count > 0; --count) {
            if (rows) {
                list.emplace_back(Table(source, mode, depth + 1));
            } else {
                for (std::string_view name : source.TypeNames()) list.push_back(source.Draw(name));
            }
        }
        return list;
    }

    std::array<std::map<uint8_t, std::set<std::string>>, kDepths> types_;
    size_t learned_ = 0;
};

/// What to print if a sanitizer ends the program.
struct LastMessage {
    std::string code;
    ParameterTable table;
} last_message;

void SweepCode(const std::string& name, uint32_t seed, const std::function<void(const ParameterTable&)>& deliver) {
    const auto send = [&](const ParameterTable& table) {
        last_message = {name, table};
        deliver(table);
    };
    ValueSource source(seed);
    Shape shape;
    send({});
    {
        const LogListener listener([&](LogLevel, std::string_view line) { shape.Learn(line); });
        // A flag or a kind may decide which keys are read, so one probe that teaches nothing does not end it.
        for (int fruitless = 0; fruitless < 3;) {
            const size_t before = shape.Learned();
            send(shape.Table(source, Shape::Mode::Probing));
            fruitless = shape.Learned() == before ? fruitless + 1 : 0;
        }
    }
    for (int round = kRounds - 1; round >= 0; --round) {
        source.extreme = round % 2 == 1;
        send(shape.Table(source, round % 3 == 2 ? Shape::Mode::Hostile : Shape::Mode::Sound));
    }
}

}  // namespace

size_t SweepHandlers(const Line& line, FakeServer& server, const std::function<void()>& after_each) {
    __sanitizer_set_death_callback([] {
        std::fprintf(stderr, "last swept: %s %.4000s\n", last_message.code.c_str(),
                     last_message.table.ToString().c_str());
    });
    std::set<std::string> swept;
    for (int pass = 0; pass < kPasses; ++pass) {
        const auto sweep = [&]<class Code>(Code code, const auto& deliver) {
            const std::string name = Format("{0}::{1}", EnumInfoOf(code).Name(), code);
            swept.insert(name);
            SweepCode(name, ToNumber(code) * kPasses + pass, [&](const ParameterTable& table) {
                deliver(table);
                after_each();
            });
        };
        const auto sweep_push = [&](auto code) { sweep(code, [&](const auto& table) { server.Push(code, table); }); };
        for (const int16_t code : line.SubEventHandlers.Codes()) sweep_push(SubEventCode{code});
        for (const int16_t code : line.EventHandlers.Codes()) sweep_push(static_cast<EventCode>(code));
        for (const int16_t number : line.OperationHandlers.Codes()) {
            const auto code = static_cast<OperationCode>(number);
            sweep(code, [&](const auto& table) { server.Respond(code, table); });
            for (const ReturnCode why : EnumValues<ReturnCode>()) {
                server.Refuse(code, why, "{0}<color=", last_message.table);
                after_each();
            }
        }
    }
    __sanitizer_set_death_callback(nullptr);
    return swept.size();
}

}  // namespace vesk::test
