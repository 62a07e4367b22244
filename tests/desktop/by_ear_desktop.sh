# Sourced by by_ear_test.sh inside the desktop's own session bus and process
# group: starts AT-SPI, xfwm4, speech-dispatcher and Orca, then takes a test
# of each program by ear. $programs_dir, $answer_for_prompt and $work are set.
set -u

source "$(dirname "${BASH_SOURCE[0]}")/../support/test_steps.sh"

# speech-dispatcher's generic module, whose "synthesis" appends each utterance
# to the transcript as one line; the only module, so every voice is it. It
# still opens a sound device: libao's null one, as there is no sound card
# (ALSA without one hangs it, and Orca with it).
transcript=$work/transcript
echo default_driver=null > "$HOME/.libao"
: > "$transcript"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" << EOF
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule transcript
DefaultLanguage "ru"
AudioOutputMethod "libao"
EOF
cat > "$XDG_CONFIG_HOME/speech-dispatcher/modules/transcript.conf" << EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> '$transcript'"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "en"
EOF

/usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/at-spi.log" 2>&1 &
NO_AT_BRIDGE=1 xfwm4 --compositor=off > "$work/xfwm4.log" 2>&1 &
speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    > "$work/speech-dispatcher.log" 2>&1 &

wm_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; }
if ! poll 60 wm_is_up; then
    echo "FAIL: xfwm4 manages no screen after 60 s: $(tail -n 3 "$work/xfwm4.log" | tr '\n' ' ')"
    exit 1
fi

# The desktop's accessibility setting, which AT-SPI keeps and a desktop sets
# when the pupil turns the screen reader on; Orca reads it but does not set it.
a11y_property() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties."$@"
}
a11y_bus_is_up() { a11y_property Get string:org.a11y.Status string:IsEnabled > /dev/null 2>&1; }
poll 30 a11y_bus_is_up || { echo "FAIL: AT-SPI's bus does not answer: $(tail -n 3 "$work/at-spi.log")"; exit 1; }
a11y_property Set string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true > /dev/null

# Starts Orca and waits until it is ready: once it has said so («Чтение с
# экрана включено» in Orca 43; whatever a later version's words).
start_orca() {
    local mark
    mark=$(wc -l < "$transcript")
    orca --replace >> "$work/orca.log" 2>&1 &
    orca_pid=$!
    orca_has_spoken() { [ "$(wc -l < "$transcript")" -gt "$mark" ]; }
    orca_is_ready() { orca_has_spoken || ! kill -0 "$orca_pid" 2> /dev/null; }
    poll 90 orca_is_ready
    if ! orca_has_spoken; then
        if ! kill -0 "$orca_pid" 2> /dev/null; then
            echo "skipped: Orca cannot start here: $(tail -n 5 "$work/orca.log" | tr '\n' ' ')"
            exit 77
        fi
        echo "FAIL: Orca runs but said nothing in 90 s; speech-dispatcher: $(tail -n 3 "$work/speech-dispatcher.log")"
        exit 1
    fi
}
start_orca

# What was said since the transcript had this many lines, as one line:
# speech-dispatcher hands its module one sentence at a time.
lines_now() { wc -l < "$transcript"; }
said_since() { tail -n "+$(($1 + 1))" "$transcript" | tr -s ' \n' '  '; }
# The first stretch of speech since the mark that matches an extended
# pattern, waited for.
heard() {
    local mark=$1 pattern=$2
    poll 30 eval 'said_since "$mark" | grep -Eq -- "$pattern"' || return 1
    said_since "$mark" | grep -Eom1 -- "$pattern" | head -n 1
}

# A key pressed as a listening pupil presses it: then waits to hear what it
# brings (an extended pattern), before the next. Fails and returns false if
# that is not heard.
press() {
    local key=$1 pattern=$2 mark
    mark=$(lines_now)
    xdotool key "$key"
    heard "$mark" "$pattern" > /dev/null && return
    fail "after $key, «$pattern» was not heard; heard: $(said_since "$mark")"
    return 1
}

# One whole test of a program by ear. A question's answer is worked out from
# its prompt as heard; the third is answered wrong on purpose.
take_test_by_ear() {
    program=$1
    local title=$2
    local mark pid line prompt answer question errors=0 verdict status failures_before=$failures
    mark=$(lines_now)
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$programs_dir/$program" > "$work/$program.log" 2>&1 &
    pid=$!
    heard "$mark" "${title%% (*}" > /dev/null || fail "the window's title was not heard"
    if ! heard "$mark" 'Начать тест' > /dev/null; then
        fail "«Начать тест» was not heard"
        kill "$pid"
    elif ! take_questions_by_ear; then
        kill "$pid"
    elif ! poll 30 eval '! kill -0 "$pid" 2> /dev/null'; then
        fail "a second «Выход» did not end the program"
        kill "$pid"
    fi
    wait "$pid"
    status=$?
    # A program this test had to end is a failure already told.
    [ "$status" -eq 0 ] || [ "$failures" -gt "$failures_before" ] || fail "the program ended with status $status"
}

# From Start to the second press of Exit. The news takes the focus: Tab
# from it reaches the answer box, Shift+Tab goes back through the news,
# «Следующий вопрос» and «Выход» to «Проверить».
take_questions_by_ear() {
    press space "Вопрос 1\. Переведите [^.]*\." || return 1
    for question in 1 2 3 4 5; do
        line=$(said_since "$mark" | grep -Eo "Вопрос $question\. Переведите [^.]*\." | head -n 1)
        prompt=${line#*Вопрос $question. }
        if ! answer=$("$answer_for_prompt" "$prompt"); then
            fail "no answer to what was heard: $line"
            return 1
        fi
        verdict=Правильно
        if [ "$question" -eq 3 ]; then
            answer=${answer}1
            verdict=Ошибка
            errors=$((errors + 1))
        fi
        press Tab 'Ответ' || return 1
        xdotool type --delay 100 "$answer"
        press shift+Tab "Вопрос $question\." || return 1
        press shift+Tab 'Следующий вопрос' || return 1
        press shift+Tab 'Выход' || return 1
        press shift+Tab 'Проверить' || return 1
        press space "$verdict\. Ошибок: $errors\." || return 1
        press shift+Tab 'Следующий вопрос' || return 1
        [ "$question" -lt 5 ] || break
        mark=$(lines_now)
        press space "Вопрос $((question + 1))\. Переведите [^.]*\." || return 1
    done
    press shift+Tab 'Выход' || return 1
    press space 'Ваша оценка: 4\. Ещё одно нажатие кнопки «Выход» закроет программу\.' || return 1
    # The answer box and «Следующий вопрос» are gone: back from the grade is «Выход».
    press shift+Tab 'Выход' || return 1
    xdotool key space
}

# On a loaded machine Orca 43 now and then stops speaking for the rest of
# its life, the program's key events unanswered (Qt logs keyEventError
# NoReply), the next program's window unheard too. A pupil would restart the
# screen reader; so does the test, and takes that program's test again, at
# most twice. A program that is not heard as it should be fails every try.
take_test_by_ear_with_fresh_orca_on_failure() {
    local try failures_before=$failures
    for try in 1 2 3; do
        take_test_by_ear "$@"
        [ "$failures" -gt "$failures_before" ] || return 0
        [ "$try" -lt 3 ] || return 0
        echo "== $1: try $try failed (above); Orca restarted, the test taken again"
        failures=$failures_before
        kill "$orca_pid" 2> /dev/null
        wait "$orca_pid" 2> /dev/null
        start_orca
    done
}

take_test_by_ear_with_fresh_orca_on_failure radix-quiz-1 "Системы счисления 1 (двоичная и десятичная)"
take_test_by_ear_with_fresh_orca_on_failure radix-quiz-2 "Системы счисления 2 (8-ая, 16-ая и 10-ая)"
take_test_by_ear_with_fresh_orca_on_failure radix-quiz-3 "Системы счисления 3 (2-ая, 8-ая и 16-ая)"
program=
# For a look at what was said and logged: BY_EAR_KEEP=folder keeps the transcript and the logs.
if [ -n "${BY_EAR_KEEP:-}" ]; then
    mkdir -p "$BY_EAR_KEEP" && cp "$transcript" "$work"/*.log "$BY_EAR_KEEP"/
fi
[ "$failures" -eq 0 ] || { echo "== transcript of Orca's speech:"; cat "$transcript"; exit 1; }
echo "all three tests heard: $(lines_now) utterances"
