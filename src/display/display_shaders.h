#pragma once
// The project's shaders, registered by name where the client starts (tests
// register them in their fixtures), each with the properties it reads.
namespace Zov::Scene::Display {

void RegisterBuiltInShaders();

}  // namespace Zov::Scene::Display
