#pragma once

#include <memory>

#include "shared/meta/meta_table.h"

namespace vesk::test {

/// A member of a fixture: the static tables are empty when it is made, and again when it is gone.
class Tables {
public:
    Tables() { ResetMetaTables(); }
    ~Tables() { ResetMetaTables(); }
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    /// `tables.Add(PropObject{.Id = 1, .Name = "黄芪"})`. It replaces a row with the same key.
    template <class T>
    MetaRow<T> Add(T row) {
        auto shared = std::make_shared<const T>(std::move(row));
        MetaTable<T>::Replace(shared);
        return shared;
    }
};

/// The same, filled with the sample game. It reads assets/tables/ as text, so nothing has to be packed first.
class SampleTables : public Tables {
public:
    SampleTables();
};

}  // namespace vesk::test
