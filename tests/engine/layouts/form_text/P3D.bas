   VERSION 2.00
   Begin Form Form1 '<1>
      Caption = "Form1"
      Begin CommandButton Command1 '<2>
         Caption = "OK"
         End '<2>
      Begin Timer Timer1 '<3>
         End '<3>
      End '<1>
Sub Command1_Click ()
   If x Then '(1)
      Print "hi"
      End If '(1)
   End Sub

