#pragma once
// Fills the seams through which the commander's experience and action-point
// item page (a lower library's page) opens the count popup and the message
// popup of these screens, and reads the experience prediction; the start-up
// wiring calls it.

namespace Zov::Scene::Ui::Content::Commander {

void InstallCommanderItemPageSeams();

}  // namespace Zov::Scene::Ui::Content::Commander
