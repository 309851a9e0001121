// Planted declarations and sends for `scripts/message-rules --test`: each line after a `breaks` comment must be
// reported, and no other. The file is read, never compiled.
// clang-format off

VESK_ENUM(PlantedCode, int16_t,
    甲 = 7,
    乙 = 7,
    丙 = 3478,
    丁 = 3478,
    戊,
    己 = 3479);

namespace vesk {
namespace push {
struct 甲 {
    VESK_MESSAGE(PlantedCode, 甲);
};
struct 戊 {
    VESK_MESSAGE(PlantedCode, 戊);
};
// A second form of a code, told apart by a key.
struct 戊_详情 {
    VESK_MESSAGE_FORM(戊_详情, 戊);
};
// The game gives 3478 two meanings.
struct 丙 {
    VESK_MESSAGE(PlantedCode, 丙);
};
struct 丁 {
    VESK_MESSAGE(PlantedCode, 丁);
};
struct 另一个甲 {
    // breaks: the code again, under another name
    VESK_MESSAGE_AS(另一个甲, PlantedCode::甲);
};
struct 乙 {
    // breaks: another name of the number 7
    VESK_MESSAGE(PlantedCode, 乙);
};
}  // namespace push

namespace request {
// A request of the same name as a push is another message.
struct 甲 {
    VESK_MESSAGE(PlantedCode, 甲);
};
struct 己 {
    VESK_MESSAGE(PlantedCode, 己);
};
struct 再一个己 {
    // breaks: the code again, in the other direction's namespace
    VESK_MESSAGE_AS(再一个己, PlantedCode::己);
};
}  // namespace request

namespace push {
struct 甲 {
    // breaks: the name again, in a namespace opened again
    VESK_MESSAGE(PlantedCode, 甲);
};
}  // namespace push

namespace {
struct 甲 {
    // breaks: written again by hand, in an anonymous namespace
    VESK_MESSAGE(PlantedCode, 甲);
};
}  // namespace

namespace sandbox {
struct 戊列表 {
    // breaks: written again by hand, in another namespace
    VESK_MESSAGE_AS(戊列表, PlantedCode::戊);
};
}  // namespace sandbox

void Sends(OperationEventCode code, int16_t number) {
    NetworkFactory::Send(request::甲{});
    NetworkFactory::SendOperationEvent(code, std::array{Value(1)});
    NetworkFactory::SendOperationEvent(OperationEventCode::NPC_列表);
    NetworkFactory::SendOperationEvent(row.MenuCode, std::array{Value(1)});
    const auto none = OperationEventCode{};
    // The compiler refuses a number, or a code plus one, where a code is wanted: they are not the script's.
    NetworkFactory::SendOperationEvent(3600);
    NetworkFactory::SendOperationEvent(ToNumber(RankTypeCode{3}));
    NetworkFactory::SendOperationEvent(ToNumber(code) + 1);
    // breaks
    NetworkFactory::SendOperationEvent(OperationEventCode{3600});
    // breaks
    攻城战守护进程::SendOperationEvent(static_cast<OperationEventCode>(number), std::array{Value(1)});
    // breaks
    line.SendSubOperation(OperationEventCode{3615}, {});
    // breaks: a code plus one, made a code again
    NetworkFactory::SendOperationEvent(OperationEventCode(ToNumber(code) + 1));
    // breaks
    const auto made = static_cast<OperationEventCode>(number);
    // breaks
    main_line.SendOperation(OperationCode{52}, {});
    // breaks: another enumeration's number, passed off as typed
    NetworkFactory::SendOperationEvent(FreeFormCode{ToNumber(RankTypeCode{3})});
}

// The game master's free-form request sends the number that was typed.
void 视图_管理员面板::SendByNumber(bool siege) {
    const std::optional<int16_t> code = Parse<int16_t>(*子请求输入);
    if (siege) {
        攻城战守护进程::SendOperationEvent(FreeFormCode{*code}, {});
    } else {
        NetworkFactory::SendOperationEvent(FreeFormCode{*code}, {});
    }
}

void 视图_管理员面板::AnotherPage() {
    // breaks: only the free-form request may
    NetworkFactory::SendOperationEvent(FreeFormCode{3615});
}

}  // namespace vesk
