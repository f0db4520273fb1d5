#pragma once

// Where a one-key run's item (an app, a junk kind, a scanned category, a photo or file)
// stands: never begun (a Stop or the phone's leaving drops it with its job), running on
// the phone, done, or failed as the phone reported it. RunItemRecord keeps them.
enum class RunItemState { NeverBegun, Running, Done, Failed };
