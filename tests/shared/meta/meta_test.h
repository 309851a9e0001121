/*
 * Gives table tests a fixture that turns short row texts into loaded MetaTable rows and gathers
 * the loader's messages in remarks.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/text/strings.h"
#include "foundation/workbook/text_table.h"
#include "shared/meta/meta_factory.h"
#include "shared/meta/tables.h"
#include "tests/support/tables/tables.h"

namespace vesk::test {

class MetaTest : public testing::Test {
protected:
    /// Loads rows whose cells are separated by ";", below a header. `remarks` gets all messages but the count.
    LoadResult Load(std::string_view workbook, std::initializer_list<std::string_view> rows) {
        std::string text = "header";
        for (const std::string_view row : rows) text += "\n" + ReplaceAll(row, ";", "\t");
        remarks.clear();
        LoadResult result = MetaFactory::LoadSheets(workbook, ParseTextTable(text), sink);
        // The count is the last message; pop_back needs at least that one to be there.
        remarks.pop_back();
        return result;
    }

    // The reference outlives the local handle, so use it only while the table still holds the row.
    template <class T>
    static const T& Row(int64_t id) {
        const MetaRow<T> row = MetaTable<T>::ById(id);
        if (!row) throw std::out_of_range(Format("no row {0}", id));
        return *row;
    }

    Tables tables;
    std::vector<std::string> remarks;
    MetaLog sink{[this](const std::string& line) { remarks.push_back(line); }};
};

}  // namespace vesk::test
