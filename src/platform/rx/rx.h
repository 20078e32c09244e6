#pragma once
// Everything of the reactive layer in one include.
#include "platform/rx/disposable.h"
#include "platform/rx/frame_sources.h"
#include "platform/rx/main_thread_dispatcher.h"
#include "platform/rx/observable.h"
#include "platform/rx/observer.h"
#include "platform/rx/reactive_collection.h"
#include "platform/rx/reactive_dictionary.h"
#include "platform/rx/reactive_property.h"
#include "platform/rx/scheduler.h"
#include "platform/rx/subject.h"
#include "platform/rx/unit.h"
