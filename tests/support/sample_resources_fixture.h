#pragma once
// A loop fixture whose built-in resources are the sample assets of the source
// tree (ZOV_SOURCE_DIR, which CTest sets; the working folder otherwise), as
// the client's start-up reads them; the folder is unset again afterwards.
#include <cstdlib>
#include <string>

#include "platform/engine/application.h"
#include "support/loop_fixture.h"

namespace ZovTest {

class SampleResourcesFixture : public LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  }
  void TearDown() override {
    Engine::Application::SetResourcesPath("");
    LoopFixture::TearDown();
  }
};

}  // namespace ZovTest
