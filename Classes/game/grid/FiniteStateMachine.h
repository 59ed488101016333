#pragma once

/// Holds no states: each kind of item knows its own.
class FiniteStateMachine final {};
