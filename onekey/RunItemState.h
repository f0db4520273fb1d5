#pragma once

// Where a one-key run's item (an app to remove, a junk kind to clean) stands: never begun
// (a Stop or the phone's leaving drops it with its job), running on the phone, done, or
// failed as the phone reported it.
enum class RunItemState { NeverBegun, Running, Done, Failed };
