// Looks of the skin page and its item popup, over the sample skin tables and
// the sample skin bundles (the page's preview loads from them).
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "core/util/game/bundle_define.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "looks.h"
#include "screens/commander/skins/ui_popup_skin_control.h"
#include "screens/commander/skins/ui_skin.h"
#include "ui/framework/sprite_cache.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Scene::Ui::Content::Skin;

std::string SkinLookAsset(const std::string& relative) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The skin templates of this engine life (a look starts a new one).
std::map<std::string, std::shared_ptr<Engine::Template>>& SkinLookKept() {
  static std::map<std::string, std::shared_ptr<Engine::Template>> kept;
  return kept;
}

// The loader of the frames keeps serving them; the skin bundles are read
// from their sample folders.
struct SkinLookLoad {
  std::function<Engine::Ref<Engine::SceneObject>(BundleDefine::bundleKind, const std::string&)> other;
  Engine::Ref<Engine::SceneObject> operator()(BundleDefine::bundleKind kind, const std::string& name) const {
    const auto bundle = BundleDefine::BundleName(kind);
    if (!bundle || bundle->rfind("ui_skin", 0) != 0) return other ? other(kind, name) : Engine::Ref<Engine::SceneObject>();
    auto& t = SkinLookKept()[std::string(*bundle) + "/" + name];
    if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate(std::string(*bundle) + "/" + name);
    return t ? t->Prototype() : Engine::Ref<Engine::SceneObject>();
  }
};

// The sample skins, the crimson station worn, a timed one running.
void SkinLookData() {
  namespace T = Zov::Table;
  for (const char* table : {"skin_category", "skin_kind", "skin_group", "skin_base"}) {
    T::Manager::Find(table)->LoadTable(SkinLookAsset(std::string("assets/tables/") + table + ".txt"), true);
  }
  T::Manager::item_base.LoadTable(SkinLookAsset("assets/tables/item_base.txt"), true);
  SkinLookKept().clear();
  IconTemplates();
  auto& load = Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset;
  if (!load.target<SkinLookLoad>()) load = SkinLookLoad{load};
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSkinMine>(std::vector<P::PacketSkinInformation>{
      P::PacketSkinInformation("101011", 0, false), P::PacketSkinInformation("101021", 0, true),
      P::PacketSkinInformation("102011", 0, true), P::PacketSkinInformation("104011", 0, true)})});
}

void AddSkinLooks(Looks& looks) {
  looks[typeid(S::UiSkin)] = {
      {"", [](const Ref<UiFrame>& f) {
         SkinLookData();
         f.As<S::UiSkin>()->Set(101);
       }},
      {"chat", [](const Ref<UiFrame>& f) {
         SkinLookData();
         f.As<S::UiSkin>()->Set(104);
       }},
  };
  looks[typeid(S::UiPopupSkinControl)] = {
      {"", [](const Ref<UiFrame>& f) {
         SkinLookData();
         f.As<S::UiPopupSkinControl>()->Set(10102);
       }},
  };
}

const LookArea kSkinLooks(AddSkinLooks);

}  // namespace
}  // namespace UiWidgetsTest
