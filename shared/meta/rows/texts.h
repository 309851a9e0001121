#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/codes/activity_codes.h"
#include "shared/meta/meta_table.h"
#include "shared/meta/rows/world.h"
#include "shared/model/activities.h"

namespace vesk {

/// A task of the story.
struct StoryObject {
    int32_t Id = 0;
    std::string ChapterName, ChapterTitle;
    int32_t Level = 0;
    std::string TaskDetail;
    std::string BarDetail;  ///< the short form, for the task bar
    std::string TaskType;
    MetaRow<NpcObject> TargetNpc;
    std::vector<StoryDialogItem> Dialogs;
    std::string TitleName;
    std::string AwardDetail;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// A step of the tutorial.
struct GuideItemObject {
    int16_t Id = 0;
    int16_t GroupId = 0;
    std::string GraphName, NodeName;  ///< what to open first, if anything
    std::string Message;
    GuideItemPosition Position{};
    std::string Type;
    bool ForceClickTarget = false;
    std::string RelatedInfo;
    std::string Note;
    std::vector<std::string> FastCopyList;  ///< not in the workbook

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

/// A page of help. Two workbooks fill this table.
struct HelpItemObject {
    int32_t Id = 0;
    std::string Category;
    std::string SubCategory;  ///< not in the workbook
    std::string Title;
    std::string Content;

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
    static bool Insert(const MetaRow<HelpItemObject>& row, const MetaLog&) {
        return MetaTable<HelpItemObject>::KeepFirst(row);
    }
};

/// A question of the quiz.
struct QuestionObject {
    int32_t Id = 0;
    std::string Question;
    std::string Category;
    std::string A, B, C, D;
    QuestionFlag Answer{};

    void LoadFromReader(const RowReader& reader, const MetaLog& log);
};

}  // namespace vesk
