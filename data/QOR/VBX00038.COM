 QORBASIC Help - More Other Options (12 of 13): Tabs                   vbx00038 

 Tab characters upset the columns of a listing. The program handles them
 this way:

   - tabs at the start of a line are removed without a question: the line
     gets its computed indentation
   - a tab inside a statement, a string or a comment is shown with a caret
     under it, and the program asks
       " Following line contains tabs. Remove them ( Y or N ) ?"
     Y puts one blank in its place, N keeps it; each tab is asked about
     in turn, also in a batch run
   - the description part of a form file is never asked about

 A listing formatted once is free of leading tabs, and the questions come
 back only for the tabs you chose to keep.
