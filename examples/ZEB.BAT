@echo off
rem A stand-in for ZEB, to try pugnora in DOSBox without it: for one bout
rem it does what ZEB does for each. It writes the bout's card into the
rem plugin folder as CARD.CNF (from BOUT.CNF beside it, when there is one;
rem else the sample's card there is the bout's), starts the plugin there
rem as ZEB starts it, and takes the result it leaves, or none when the
rem plugin ends with errorlevel 1.
if exist BOUT.CNF copy BOUT.CNF PLUGIN\CARD.CNF > NUL
cd PLUGIN
PUGNORA.EXE
if errorlevel 1 goto failed
echo.
echo ZEB takes the bout's result from PLUGIN.RES:
type PLUGIN.RES
goto end
:failed
echo.
echo The bout failed: ZEB takes no result.
:end
cd ..
