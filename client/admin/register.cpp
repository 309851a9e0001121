#include "client/admin/register.h"

#include "client/admin/admin_panel.h"
#include "client/ui/framework/screens.h"

namespace vesk {

void RegisterAdmin() {
    Screens::Add<视图_管理员面板>({.layout = "client/admin/AdminPanel.qml", .node = nodes::管理员面板});
}

}  // namespace vesk
