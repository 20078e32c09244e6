#pragma once
// The request base of the page-tagged calls: a page that waits for the
// socket's refresh notice of its own request puts its type name in `ui_gid`,
// which travels ahead of the call's own fields.
#include <optional>
#include <string>

#include "data/records/web_envelope.h"

namespace Zov::Scene::Ui {

struct RequestBase : Zov::Net::Web::RequestBase {
  ZOV_RECORD_DECLARE(RequestBase, Zov::Net::Web::RequestBase, "Zov.Scene.Ui.RequestBase")
  ZOV_FIELDS(
    (std::optional<std::string>, ui_gid))
};

}  // namespace Zov::Scene::Ui
