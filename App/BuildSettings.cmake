# The game has no options and no configuration file: these are set when it is built (cmake -DNAME=value).
set(RATING_SERVER_URL "" CACHE STRING "The rating server's HTTPS address; empty runs one inside the game")
set(PRIVACY_POLICY_URL "" CACHE STRING "The privacy policy's address; empty opens the bundled page")
set(FIRST_SOCIAL_URL "" CACHE STRING "The first social page; empty hides its button")
set(SECOND_SOCIAL_URL "" CACHE STRING "The second social page; empty hides its button")
set(STORE_ID "games.gravelandgraves" CACHE STRING "The game's identifier in the application store")
set(VIDEO_APP_KEY "000000000" CACHE STRING "The video provider's application key: nine hexadecimal characters")
set(TEST_MENU_CODE "" CACHE STRING "Six digits that open the hidden test menu; empty keeps it shut")
set(CREDIT_PROGRAMMER "The Gravel & Graves team" CACHE STRING "The first name of the ending's credits")
set(CREDIT_FIRST_THANKS "Box2D" CACHE STRING "The second name of the ending's credits")
set(CREDIT_SECOND_THANKS "SDL" CACHE STRING "The third name of the ending's credits")
option(SKIP_RATE_PROMPT "Never offer the rate prompt" OFF)

# The menu opens only to six digits, so any other code would keep it shut for good. The message keeps it secret.
if(NOT TEST_MENU_CODE STREQUAL "" AND NOT TEST_MENU_CODE MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "TEST_MENU_CODE must be six decimal digits, or empty to keep the test menu shut")
endif()

configure_file(App/BuildSettings.cpp.in BuildSettings.cpp @ONLY ESCAPE_QUOTES)
