#pragma once
// What every page shown inside the mail popup does: given a mail id, it reads
// that mail from the mail store and fills itself from scratch (the popup
// fills it again after every change of the mail store).
#include <string>

namespace Zov::Scene::Ui::Content::Mail::Mail {

class IUiPopupMailFrame {
 public:
  virtual ~IUiPopupMailFrame() = default;
  virtual void SetData(const std::string& mail_id) = 0;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
