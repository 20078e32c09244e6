#pragma once
// Every call of both catalogues as a list the tests share: the per-family
// tables of the catalogue tests (name, path, kind, request keys) and, for
// each row, a way to send a fresh call with the same default arguments
// through the web manager (the dev server's sweep sends them all).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/web_iprotocol.h"
#include "net/web_manager.h"

namespace ZovTest {

// Sends a new call through Zov::Net::Web::Manager; `completed` runs from the
// call's complete callback (after its handler). Gives the call.
using SendCall = std::function<std::shared_ptr<Zov::Net::Web::IProtocol>(std::function<void()> completed)>;

template <typename T, typename... A>
SendCall SenderOf(A... args) {
  return [=](std::function<void()> completed) -> std::shared_ptr<Zov::Net::Web::IProtocol> {
    auto call = std::make_shared<T>(args...);
    Zov::Net::Web::Manager::Send(call, typename T::OnComplete([completed](T&) {
                                   if (completed) completed();
                                 }));
    return call;
  };
}

struct CatalogueRow;
struct CallRow;

// The tables of the first catalogue, per family group.
std::vector<CatalogueRow> GatewayCatalogueRows();
std::vector<CatalogueRow> BattleEventCatalogueRows();
std::vector<CatalogueRow> CommanderStoreCatalogueRows();
std::vector<CatalogueRow> FundRewardCatalogueRows();
std::vector<CatalogueRow> GuildCouncilCatalogueRows();
// The tables of the second catalogue.
std::vector<CallRow> AccountCallRows();
std::vector<CallRow> ItemCallRows();
std::vector<CallRow> MineCallRows();
std::vector<CallRow> ProductionCallRows();
std::vector<CallRow> CommanderGuildCallRows();
std::vector<CallRow> MessagingCallRows();
std::vector<CallRow> StationCallRows();
std::vector<CallRow> SupportCallRows();

}  // namespace ZovTest
