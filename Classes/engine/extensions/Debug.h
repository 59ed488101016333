#pragma once

/// The place for debugging aids that need no node. There are none at present.
class Debug final {};
