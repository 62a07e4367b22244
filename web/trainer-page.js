// Starts the trainer in its screen and, when the pupil ends it, takes the
// screen away and offers to start it again. The trainer's own script
// (emscripten's, built by Qt's toolchain) defines createQtAppInstance.
'use strict';
(function () {
    const screen = document.getElementById('screen');
    const closed = document.getElementById('closed');
    createQtAppInstance({
        qtContainerElements: [screen],
        // Called by the trainer (windows/platform_session_web.cpp) once its
        // last window has closed: nothing of it stays to be clicked.
        trainerClosed: function () {
            screen.remove();
            closed.hidden = false;
            document.getElementById('restart').focus();
        },
        printErr: function (text) { console.warn(text); },
    });
})();
