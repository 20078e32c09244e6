#include "net/protocol/ui_request.h"

// The record infos of ui_request.h.
ZOV_RECORD_DEFINE(Zov::Scene::Ui::RequestBase)
