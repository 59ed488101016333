#pragma once

/// How an exchange with a server ended.
enum class ErrorCode { Success = 0, RequestFailed = 1, NoResponse = 5 };
