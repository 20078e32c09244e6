#pragma once
// The X framework's configuration class; it has no members.
class XConfig {};
