/*
 * Loads the story, tutorial, help and quiz texts from fixed columns. A story row also splits its
 * dialogue cell into lines and looks up its target by name, so the table of map units has to be
 * filled first.
 */
#include "shared/meta/rows/texts.h"

#include "shared/meta/row_reader.h"

namespace vesk {
namespace {

/// "A=the player's line#B=the other's line#…"
std::vector<StoryDialogItem> ParseDialogs(std::string_view text) {
    std::vector<StoryDialogItem> dialogs;
    for (const std::string_view piece : Split(text, "#")) {
        const auto parts = Split(piece, "=");
        // A piece without exactly one "=" is skipped, so a spoken line can't contain that sign.
        // "A=hi#B=yes#oops" gives two lines, the first of them the player's.
        if (parts.size() != 2) continue;
        StoryDialogItem& line = dialogs.emplace_back();
        line.IsSelf = parts[0] == "A";
        line.Content = std::string(parts[1]);
    }
    return dialogs;
}

// The workbook writes "NA" for no value; callers can then test for an empty string. The match is
// exact, so "na" would stay as text.
std::string UnlessNotApplicable(const std::string& text) {
    return text == "NA" ? std::string() : text;
}

}  // namespace

void StoryObject::LoadFromReader(const RowReader& reader, const MetaLog& log) {
    Id = reader.Int(0);
    ChapterName = reader.Text(1);
    ChapterTitle = reader.Text(2);
    Level = reader.Int(3);
    TaskDetail = reader.Text(4);
    BarDetail = reader.Text(5);
    TaskType = reader.Text(6);
    TargetNpc = MetaTable<NpcObject>::ByName(reader.Text(7));
    // The task is kept with a null target.
    if (!TargetNpc) log("*** 未找到地图单位: {0}/{1}", Id, reader.Text(7));
    Dialogs = ParseDialogs(reader.Text(8));
    TitleName = reader.String(9);
    AwardDetail = reader.String(10);
}

void GuideItemObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.Short(0);
    GroupId = reader.Byte(1);
    GraphName = UnlessNotApplicable(reader.Text(2));
    NodeName = UnlessNotApplicable(reader.Text(3));
    Message = reader.Text(4);
    // An unrecognised position falls back to 下 rather than rejecting the step.
    Position = ParseEnum<GuideItemPosition>(reader.Text(5)).value_or(GuideItemPosition::下);
    Type = reader.Text(6);
    ForceClickTarget = reader.RequiredYes(7);
    RelatedInfo = reader.TextOrEmpty(8);
    Note = reader.Text(9);
}

void HelpItemObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.ReadStreamInt(0);
    Category = reader.String(1);
    Title = reader.String(2);
    Content = reader.String(3);
}

void QuestionObject::LoadFromReader(const RowReader& reader, const MetaLog&) {
    Id = reader.Int(0);
    size_t column = 1;
    // Columns 1 to 6 follow the order of this list; the answer comes right after them.
    for (std::string* text : {&Question, &Category, &A, &B, &C, &D}) *text = reader.Text(column++);
    Answer = reader.Lenient<QuestionFlag>(7);
}

}  // namespace vesk
