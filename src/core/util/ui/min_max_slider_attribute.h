#pragma once
// An edit-time annotation of a field: a range between min and max. Nothing
// reads it at run time.
struct MinMaxSliderAttribute {
  MinMaxSliderAttribute(float min_, float max_) : min(min_), max(max_) {}
  float min;
  float max;
};
