#pragma once

#include "client/ui/framework/screens.h"
#include "tests/support/client/client_test.h"
#include "tests/support/tables/tables.h"

namespace vesk::test {

/// A connected client in a scene with the common screens and those of the folders under test. No layout is built.
///
///     struct MailTest : ScreenTest { MailTest() : ScreenTest({RegisterSocial}) {} };
class ScreenTest : public ClientTest {
protected:
    /// In the world, the screens that come with it are made too. The requests that they start with stay in `server`.
    explicit ScreenTest(std::initializer_list<void (*)()> registrations = {}, Stage stage = Stage::World);

    /// The screen, made if need be. It is not shown.
    template <class T>
    T& Load() {
        LoadView(ViewAddressKey(Screens::ViewOf(typeid(T))));
        return *T::Instance;
    }
    /// Opens a navigation node and waits until the graph is there.
    void OpenNode(const std::string& graph, const std::string& node);
    /// The toast's lines, oldest first. They are removed.
    std::vector<std::string> TakeToasts();

    /// Empty. For the sample game, give the fixture a `SampleTables`.
    Tables tables;

private:
    void LoadView(const std::string& key);
};

}  // namespace vesk::test
