#pragma once


// TODO(unbuilt)
class TurnTableHelper final {};
