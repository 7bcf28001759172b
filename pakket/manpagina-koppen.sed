# The man page's section headings in Dutch, as its text: help2man writes them in English.
s/^\.SH NAME$/.SH NAAM/
s/^\.SH SYNOPSIS$/.SH OVERZICHT/
s/^\.SH DESCRIPTION$/.SH BESCHRIJVING/
s/^\.SH OPTIONS$/.SH OPTIES/
s/^\.SH ENVIRONMENT$/.SH OMGEVING/
s/^\.SH FILES$/.SH BESTANDEN/
s/^\.SH EXAMPLES$/.SH VOORBEELDEN/
s/^\.SH "SEE ALSO"$/.SH "ZIE OOK"/
s/^\.SH AUTHOR$/.SH AUTEUR/
s/^\.SH "REPORTING BUGS"$/.SH "FOUTEN MELDEN"/
s/^\.SH COPYRIGHT$/.SH AUTEURSRECHT/
# The title line's month and section name.
/^\.TH /{
s/"January /"januari /;s/"February /"februari /;s/"March /"maart /;s/"April /"april /
s/"May /"mei /;s/"June /"juni /;s/"July /"juli /;s/"August /"augustus /
s/"September /"september /;s/"October /"oktober /;s/"November /"november /;s/"December /"december /
s/"User Commands"/"Gebruikersopdrachten"/
}
