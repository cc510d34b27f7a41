/*
 * Fixes the numbers that client and servers must agree on: message numbers, room states and result
 * codes. The enums are unscoped with a fixed underlying type, so a message number passes without a
 * cast to `NetworkClient`, which takes a plain `std::uint32_t` for sending and for registering
 * handlers.
 */
#pragma once

#include <cstdint>

// The vocabulary of the server protocol. This game sends only the pulse and the two action-log requests.
namespace ZtFramework::MessageNo {

// The two requests lie at 100 and 101 above the first number of their range.
enum AssistRequestEnum : std::uint32_t {
  GR_REQUEST_BEGIN = 10100000,
  GR_ASSIST_UPLOAD_LOG = 10100100,
  GR_ASSIST_GET_LOG_DATA = 10100101,
};

// These small numbers overlap those of the room states: 1 is also `PLAY_ING`. A bare value
// therefore does not tell which enum it belongs to.
enum CommonEnum : std::uint32_t {
  UWL_SOCKET_CONFIG_CONCURRENT = 1,
  UR_SOCKET_CONFIG = 5,
};

enum RoomStateEnum : std::uint32_t {
  NOT_START = 0,
  PLAY_ING = 1,
  WAIT_ING = 2,
  LEAVE_ING = 3,
};

// Requests (HR_) and notifications (HN_) of the lobby protocol.
enum HallRequestEnum : std::uint32_t {
  // Give each new entry its value explicitly. One added without a value after `HR_SIGN` would
  // become 10010827, the number of `HR_CLIENT_LOG`, and the compiler accepts such duplicates.
  HR_REQUEST_BASE = 10010000,
  HR_ENTER_GAME_V1 = 10010001,
  HR_ENTER_GAME_V2 = 10010002,
  HR_ENTER_CLUB_V1 = 10010003,
  HR_GAME_PULSE = 10010005,
  HR_REFRESH_RESULT_GAMEDEPOSIT = 10010010,
  HR_REFRESH_RESULT_SYSTEMCOMMON = 10010013,
  HR_REFRESH_RESULT_GAMEDEPOSIT_V3 = 10010014,
  HR_REFRESH_RESULT_COMMDEPOSIT_V3 = 10010015,
  HR_CLIENT_VALID = 10010020,
  HR_QUERY_USERS_GAMEINFO = 10010021,
  HR_SEARCH_GAMEPLAYER = 10010022,
  // The number that `NetworkClient::RequestPulse` sends; `HR_GAME_PULSE` is a separate message.
  HR_CLIENT_PULSE = 10010200,
  HR_LOGON_REGISTER = 10010201,
  HR_LOGON = 10010202,
  HR_QUERY_USERGAMEINFO = 10010205,
  HR_CHECK_USERPLACE_VALID = 10010206,
  HR_GET_AREA_ROOMS = 10010211,
  HR_GET_ASSISTSVR = 10010212,
  HR_GET_MONEY_OWN_V2 = 10010801,
  HR_GET_ADDITION_CONFIG = 10010802,
  HR_GET_CREATE_ORDER = 10010805,
  HR_GET_SYNC_ORDER = 10010806,
  HR_CHANGE_HEADURL = 10010811,
  HR_CHANGE_NICKNAME = 10010812,
  HR_CHANGE_SEX = 10010813,
  HR_HEADURL_CHANGE_ENABLE = 10010814,
  HR_FB_BINDING = 10010820,
  HR_FB_LOGON = 10010821,
  HR_QUERY_SIGNINFO = 10010825,
  HR_SIGN = 10010826,
  HR_CLIENT_LOG = 10010827,
  HR_HTTP_ADVERTISMENT_GETINFO = 10010830,
  HR_HTTP_ADVERTISMENT_ATTEND = 10010831,
  HR_HTTP_ADVERTISMENT_GETAWARD = 10010832,
  HR_HTTP_FRIEND_ADDBYFB = 10010838,
  HR_HTTP_RMSYS_CHECKUPDATE = 10010840,
  // Notifications start above 10011000, while the requests stay below it, so the two kinds can be
  // told apart by number.
  HN_ENTER_GAME_OK = 10011001,
  HN_LEAVE_GAME = 10011002,
  HN_START_GAME = 10011003,
  HN_GAME_USERS_PLUSE = 10011020,
  HN_ROOMS_OFFLINE = 10011021,
  HN_FRESH_USER_COUNT = 10011022,
  HN_USER_KICKOFF = 10011030,
  HN_CURRENCY_CHANGE = 10011050,
  HN_USER_LOGON_OK = 10011051,
  HN_EVENT_REPORT = 10011091,
};

// Result codes of the servers.
enum ErrorCode : std::int32_t {
  // Zero is the only success and every other code is negative, so the signed underlying type
  // matters: a test for less than zero catches all the failures.
  kCommSucc = 0,
  kCommFaild = -1,
  kInvalidParam = -2,
  kInternalErr = -3,
  kDataBaseErr = -4,
  kRecordNotExist = -5,
  kHttpError = -11,
  kInvalidUser = -1000,
  kInvalidRoomID = -1001,
  kAllocTableFaild = -1002,
  kUserNotFound = -1003,
  kTableNotFound = -1004,
  kTooMuchDeposit = -1006,
  kTooLessDeposit = -1007,
  kNoFreeChair = -1008,
  kUserInOthreRoom = -1009,
  kInvalidRoomType = -1010,
  kNotClubUser = -1501,
  kTableClose = -1502,
  kNoPermission = -2001,
  kInvalidSyncIndex = -2002,
  kRepeatedReq = -2003,
  kUserHasLeaved = -2010,
  kInvalidVersion = -2050,
  kContinueLoseProtect = -3991,
  kWaitTimeout = -3990,
  kHall_UserNotLogon = -10001,
  kHall_InvalidHardID = -10002,
  kHall_InOtherGame = -10003,
  kHall_InvalidRoomID = -10004,
  kHall_InOtherRoom = -10005,
  kHall_InvalidHostID = -10010,
  kHall_InvalidListenPort = -10011,
  kHall_UserLocked = -10012,
  kHall_UserForbidden = -10013,
  kHall_UserNotFound = -10014,
  kHall_RECORD_NotFound = -10015,
  kHall_PwdWrongTooMuch = -10102,
  kHall_ExpiredToken = -10103,
  kHall_TokenErr = -10104,
  KHall_PwdWrong = -10105,
};

}  // namespace ZtFramework::MessageNo
