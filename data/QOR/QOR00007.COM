 QORBASIC Help - The DOS Command Line (4 of 4): REPEAT and SAME        qor00007 

 Every run leaves two small batch files in the current directory:

   REPEAT.BAT   the command line that started the program, as typed.
                Type REPEAT to run the same request again.

   SAME.BAT     the last request formatted, with the override /O put in
                after its first slash. Type SAME to bring up the form with
                that file and indentation filled in, ready to choose other
                options.

 For example, after QORBASIC MENU.BAS 2 /D the files hold

   REPEAT.BAT   QORBASIC MENU.BAS 2 /D
   SAME.BAT     QORBASIC MENU.BAS 2 /OD `0

 The "`0" at the end is the language of the request (0 when none was
 chosen). Both files are written anew by the next run.
